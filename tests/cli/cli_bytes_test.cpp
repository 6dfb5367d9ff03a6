// qiming-cli given bytes that are not UTF-8: every command, in every argument position,
// exits with code 2 and a message instead of aborting. The bytes are made by the shell,
// because a process started from Qt gets its arguments as text.
#include <QProcess>
#include <QtTest>

namespace {

struct ShellRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString error;
};

// Runs qiming-cli with `arguments`, a shell word list in which printf escapes make bytes.
ShellRun RunThroughShell(const QString& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + arguments, QIMING_CLI_PATH});
    process.start();
    process.waitForFinished(30000);
    return {process.exitCode(), process.exitStatus(), QString::fromUtf8(process.readAllStandardError())};
}

// The command names the usage text lists.
QStringList CommandNames() {
    QProcess process;
    process.start(QIMING_CLI_PATH, QStringList{});
    process.waitForFinished(30000);
    QStringList names;
    for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n'))
        if (line.startsWith(QStringLiteral("  ")))
            names << line.trimmed().section(' ', 0, 0);
    return names;
}

}  // namespace

class CliBytesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCommandRefusesBytesThatAreNotUtf8_data() {
        QTest::addColumn<QString>("arguments");
        const QStringList names = CommandNames();
        QVERIFY(names.contains(QStringLiteral("nayin")));
        QVERIFY(names.contains(QStringLiteral("knowledge-page")));
        for (const QString& name : names) {
            QTest::newRow(qPrintable(name + " lone byte")) << name + QStringLiteral(" \"$(printf '\\200')\"");
            QTest::newRow(qPrintable(name + " in a path"))
                << name + QStringLiteral(" \"$(printf '/\\200.htm')\" 1 2 3");
            QTest::newRow(qPrintable(name + " cut character"))
                << name + QStringLiteral(" 1 \"$(printf '\\344\\270')\"");
        }
        QTest::newRow("as the command") << QStringLiteral("\"$(printf 'na\\377yin')\" 甲子");
        QTest::newRow("as the data folder") << QStringLiteral("--data-dir \"$(printf '/tmp/\\300')\" nayin 甲子");
    }
    void everyCommandRefusesBytesThatAreNotUtf8() {
        QFETCH(QString, arguments);
        const ShellRun run = RunThroughShell(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.error.contains(QStringLiteral("not UTF-8")), qPrintable(run.error));
    }

    void validTextStillRuns() {
        const ShellRun run = RunThroughShell(QStringLiteral("nayin 甲子"));
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(CliBytesTest)
#include "cli_bytes_test.moc"
