// --help and --version of every program, and `qiming-cli help COMMAND`: the exit code and
// the first line each writes, run as real processes.
#include <QProcess>
#include <QtTest>

namespace {

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

Finished Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CommandLineMannersTest : public QObject {
    Q_OBJECT
private slots:
    void answersHelpAndVersion_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        const QList<QPair<QString, QString>> programs = {
            {QIMING_PATH, "qiming"},
            {QIMING_CLI_PATH, "qiming-cli"},
            {QIMING_QUERYD_PATH, "qiming-queryd"},
            {QIMING_IMPORT_POEMS_PATH, "qiming-import-poems"},
            {QIMING_SCREENSHOTS_PATH, "qiming-screenshots"},
        };
        for (const auto& [program, name] : programs)
            QTest::newRow(qPrintable(name)) << program << name;
    }
    void answersHelpAndVersion() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const Finished help = Run(program, {"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Usage: "), qPrintable(help.out));
        QVERIFY2(help.out.contains("--version"), qPrintable(help.out));
        const Finished version = Run(program, {"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out.trimmed(), name + " " + QIMING_VERSION);
    }

    void cliDescribesOneCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help score") << QStringList{"help", "score"} << 0
                                    << "usage: qiming-cli score NAME...\nfive grids"
                                    << "";
        QTest::newRow("help favourites") << QStringList{"help", "favourites"} << 0
                                         << "usage: qiming-cli favourites list"
                                         << "";
        QTest::newRow("help alone") << QStringList{"help"} << 0 << "Usage: qiming-cli"
                                    << "";
        QTest::newRow("unknown topic") << QStringList{"help", "nosuch"} << 2 << ""
                                       << "qiming-cli: unknown command: nosuch";
        QTest::newRow("unknown command") << QStringList{"nosuch"} << 2 << ""
                                         << "qiming-cli: unknown command: nosuch\nUsage: qiming-cli";
    }
    void cliDescribesOneCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Finished run = Run(QIMING_CLI_PATH, arguments);
        QCOMPARE(run.exitCode, exitCode);
        // An empty expectation matches anything (a process that wrote nothing gives a null text).
        QVERIFY2(out.isEmpty() || run.out.startsWith(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() || run.err.startsWith(err), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineMannersTest)
#include "command_line_manners_test.moc"
