// qiming-cli report prints the same texts as the window's report: the 81-number texts come
// from the data folder's database, not from a source that has none.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class CliReportTest : public QObject {
    Q_OBJECT
private slots:
    void reportCarriesThe81NumberTexts() {
        QTemporaryDir dataDir;
        QProcess cli;
        cli.start(QIMING_CLI_PATH, {"--data-dir", dataDir.path(), "report", "王子轩", "--birth", "2014-03-08 09:05"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QString report = QString::fromUtf8(cli.readAllStandardOutput());
        const QStringList numbers = report.split('\n').filter(QRegularExpression("^第\\d+数理:"));
        QCOMPARE(numbers.size(), 5);         // one per grid
        for (const QString& line : numbers)  // "第5数理:" followed by the number's text, not "()"
            QVERIFY2(QRegularExpression("^第\\d+数理:\\S{3,}").match(line).hasMatch(), qPrintable(line));
        for (const QString& label : {QString("基业："), QString("含意：")}) {
            const QStringList lines = report.split('\n').filter(QRegularExpression("^" + label));
            QCOMPARE(lines.size(), 5);
            for (const QString& line : lines)
                QVERIFY2(line.size() > label.size(), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(CliReportTest)
#include "cli_report_test.moc"
