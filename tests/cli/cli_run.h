#pragma once
// Runs qiming-cli on a temporary data folder and reads its JSON lines.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString error;
};

inline CliRun RunCli(const QList<QByteArray>& args) {
    QTemporaryDir dataDir;
    QProcess process;
    QStringList arguments = {"--data-dir", dataDir.path()};
    for (const auto& a : args)
        arguments << QString::fromLocal8Bit(a);
    process.setProgram(QIMING_CLI_PATH);
    process.setArguments(arguments);
    process.start();
    process.waitForFinished(30000);
    CliRun run;
    run.exitCode = process.exitCode();
    run.error = QString::fromUtf8(process.readAllStandardError());
    for (const auto& line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            run.lines << QJsonDocument::fromJson(line).object();
    return run;
}

