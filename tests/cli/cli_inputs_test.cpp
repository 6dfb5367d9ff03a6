// qiming-cli refuses input it cannot analyse soundly: birth moments outside the calendar,
// family names that are not one or two Chinese characters.
#include <QtTest>

#include "cli_run.h"

namespace {
const QString kRangeMessage =
    QStringLiteral("无法分析这个出生时间：请输入1900年1月31日0时0分至2100年12月31日23时59分之间真实存在的日期和时间。");
}

class CliInputsTest : public QObject {
    Q_OBJECT
private slots:
    void uncoveredBirthMomentsExitTwo_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        const QList<QByteArray> moments = {"1800-13-32 25:99", "2023-02-30 08:00", "1900-01-30 23:59",
                                           "2101-01-01 00:00"};
        for (const QByteArray& moment : moments) {
            QTest::addRow("bazi %s", moment.constData()) << QList<QByteArray>{"bazi", moment};
            QTest::addRow("pillars %s", moment.constData()) << QList<QByteArray>{"pillars", moment};
            QTest::addRow("report %s", moment.constData()) << QList<QByteArray>{"report", "王子轩", "--birth", moment};
            QTest::addRow("best %s", moment.constData())
                << QList<QByteArray>{"best", "--family", "王", "--sex", "男", "--length", "2", "--birth", moment};
            QTest::addRow("card %s", moment.constData()) << QList<QByteArray>{"card", moment + ":00"};
            QTest::addRow("lunar %s", moment.constData())
                << QList<QByteArray>{"lunar", moment.left(moment.indexOf(' '))};
        }
    }
    void uncoveredBirthMomentsExitTwo() {
        QFETCH(QList<QByteArray>, args);
        const CliRun run = RunCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY2(run.error.contains(kRangeMessage), qPrintable(run.error));
    }

    void edgesOfTheRangeAreAnalysed_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::newRow("bazi first") << QList<QByteArray>{"bazi", "1900-01-31 00:00"};
        QTest::newRow("bazi last") << QList<QByteArray>{"bazi", "2100-12-31 23:59"};
        QTest::newRow("lunar first") << QList<QByteArray>{"lunar", "1900-01-31"};
        QTest::newRow("card last") << QList<QByteArray>{"card", "2100-12-31 23:59:59"};
    }
    void edgesOfTheRangeAreAnalysed() {
        QFETCH(QList<QByteArray>, args);
        const CliRun run = RunCli(args);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 1);
        QVERIFY(!run.lines[0].contains("analysis") || !run.lines[0]["analysis"].toString().contains("0年0月0日"));
    }

    void familyNamesAreOneOrTwoChineseCharacters_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("one") << QByteArray("王") << 0;
        QTest::newRow("two") << QByteArray("欧阳") << 0;
        QTest::newRow("latin") << QByteArray("Li") << 2;
        QTest::newRow("digits") << QByteArray("12") << 2;
        QTest::newRow("three") << QByteArray("欧阳明") << 2;
        QTest::newRow("symbol") << QByteArray("王，") << 2;
        QTest::newRow("empty") << QByteArray("") << 2;
    }
    void familyNamesAreOneOrTwoChineseCharacters() {
        QFETCH(QByteArray, family);
        QFETCH(int, exitCode);
        const CliRun run = RunCli({"best", "--family", family, "--sex", "男", "--length", "2", "--top", "1"});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 2) {
            QVERIFY(run.lines.isEmpty());
            QVERIFY2(run.error.contains("姓氏只能是一个或两个汉字"), qPrintable(run.error));
        }
    }
};

QTEST_MAIN(CliInputsTest)
#include "cli_inputs_test.moc"
