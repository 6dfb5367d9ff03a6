#include <QJsonObject>
#include <QtTest>

#include "cli_run.h"

class CliCoreTest : public QObject {
    Q_OBJECT
private slots:
    void scoresTheWorkedExamples() {
        CliRun run = RunCli({"score", "王子轩", "李娜", "欧阳明月"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 3);
        const QJsonObject wang = run.lines[0];
        QCOMPARE(wang["name"].toString(), QString("王子轩"));
        QCOMPARE(wang["gridsText"].toString(), QString("5,7,13,11,17"));
        QCOMPARE(wang["grids"].toObject()["outer"].toInt(), 11);
        QCOMPARE(wang["categories"].toObject()["total"].toString(), QString("半吉"));
        QCOMPARE(wang["talents"].toString(), QString("土金火"));
        QCOMPARE(wang["pinyin"].toString(), QString("wang zi xuan "));
        QCOMPARE(wang["elements"].toString(), QString("土-水-土"));
        QCOMPARE(wang["strokes"].toString(), QString("4-3-10"));
        QCOMPARE(wang["simplified"].toString(), QString("4-3-7"));
        const QMap<QString, int> byVerdict = {{"", 99}, {"吉", 99}, {"平", 97}, {"凶", 70}};
        QCOMPARE(wang["score"].toInt(), byVerdict.value(wang["verdict"].toString()));
        QCOMPARE(run.lines[1]["talents"].toString(), QString("金金木"));
        QCOMPARE(run.lines[2]["gridsText"].toString(), QString("32,25,12,19,44"));
        QCOMPARE(run.lines[2]["talents"].toString(), QString("木土木"));
        QCOMPARE(run.lines[2]["strokes"].toString(), QString("17-15-8-4"));
    }

    void describesCharacters() {
        CliRun run = RunCli({"char", "高", "a"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 2);
        QCOMPARE(run.lines[0]["strokes"].toInt(), 10);
        QCOMPARE(run.lines[0]["simplified"].toInt(), 10);
        QCOMPARE(run.lines[0]["pinyin"].toString(), QString("gao"));
        QCOMPARE(run.lines[0]["gb2312"].toBool(), true);
        QCOMPARE(run.lines[1]["simplified"].toInt(), -1);
        QCOMPARE(run.lines[1]["gb2312"].toBool(), false);
    }

    void rejectsBadInput_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::newRow("invalid utf-8") << QList<QByteArray>{"score", QByteArray("\xE7\x8E")};
        QTest::newRow("not in GBK") << QList<QByteArray>{"score", QByteArray("王\xF0\x9F\x98\x80")};
        QTest::newRow("no names") << QList<QByteArray>{"score"};
        QTest::newRow("unknown command") << QList<QByteArray>{"frobnicate"};
    }
    void rejectsBadInput() {
        QFETCH(QList<QByteArray>, args);
        CliRun run = RunCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(!run.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliCoreTest)
#include "cli_core_test.moc"
