#pragma once
// Runs qiming-cli (QIMING_CLI_PATH) on a fresh data folder (or the one given) and collects
// its JSON lines.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString error;
};

// What a finished qiming-cli process gave: its exit code, standard error, and standard
// output read as JSON lines.
inline CliRun ReadCliRun(QProcess& process) {
    CliRun run;
    run.exitCode = process.exitCode();
    run.error = QString::fromUtf8(process.readAllStandardError());
    for (const auto& line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            run.lines << QJsonDocument::fromJson(line).object();
    return run;
}

inline CliRun RunCli(const QList<QByteArray>& args, const QString& dataFolder = {}) {
    QTemporaryDir freshDir;
    QProcess process;
    QStringList arguments = {"--data-dir", dataFolder.isEmpty() ? freshDir.path() : dataFolder};
    for (const auto& a : args)
        arguments << QString::fromLocal8Bit(a);
    process.setProgram(QIMING_CLI_PATH);
    process.setArguments(arguments);
    process.start();
    process.waitForFinished(30000);
    return ReadCliRun(process);
}
