// qiming-cli card and hands.
#include <QJsonArray>
#include <QtTest>

#include "cli_run.h"

class CliClockTest : public QObject {
    Q_OBJECT
private slots:
    void cardOfAWinterSaturday() {
        const CliRun run = RunCli({"card", "2015-01-24 09:05:03"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 1);
        const QJsonObject card = run.lines[0];
        QCOMPARE(card["yearMonth"].toString(), QString("2015年1月"));
        QCOMPARE(card["weekday"].toString(), QString("星期六"));
        QCOMPARE(card["time"].toString(), QString("09:05:03"));
        QCOMPARE(card["lunar"].toString(), QString("农历:二零一四年腊月初五"));
        QVERIFY(card["pillars"].toString().startsWith("四柱:甲午 "));
        QCOMPARE(card["text"].toString(), QString("2015年1月24日9时5分3秒"));
        QVERIFY(card["weekend"].toBool());
    }

    void handsAt154207() {
        const CliRun run = RunCli({"hands", "15:42:07"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines[0]["hour"].toArray(), (QJsonArray{80, 80, 107, 90}));
        QCOMPARE(run.lines[0]["minute"].toArray(), (QJsonArray{80, 80, 41, 92}));
        QCOMPARE(run.lines[0]["secondTail"].toArray(), (QJsonArray{80, 80, 71, 89}));
    }

    void badTimesAreRefused_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("argument");
        QTest::newRow("hands past 23") << QByteArray("hands") << QByteArray("24:00:00");
        QTest::newRow("card of no date") << QByteArray("card") << QByteArray("明天");
    }
    void badTimesAreRefused() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, argument);
        const CliRun run = RunCli({command, argument});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(run.error.contains("not a date-time"));
    }
};

QTEST_APPLESS_MAIN(CliClockTest)
#include "cli_clock_test.moc"
