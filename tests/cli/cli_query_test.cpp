// qiming-cli query against the service it starts itself on a data folder holding the test
// poem database: JSON lines in UTF-8, the poem of a shared title asked by its poet.
#include <QDir>
#include <QtTest>

#include "cli_run.h"
#include "fixture_database.h"

class CliQueryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(qiming::queryd::testing::WriteFixtureDatabase(QDir(folder_.path()).filePath("poems.db")));
    }

    void answersAreJsonLines_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("poets") << QList<QByteArray>{"query", "poets", "6"}
                               << QStringList{R"({"id":1,"name":"李白"})", R"({"id":2,"name":"杜甫"})"};
        QTest::newRow("titles") << QList<QByteArray>{"query", "titles", "6", "1"}
                                << QStringList{R"({"number":1,"row":1,"title":"静夜思"})",
                                               R"({"number":2,"row":2,"title":"独坐敬亭山"})"};
        QTest::newRow("苏轼's titles: two poems of one title")
            << QList<QByteArray>{"query", "titles", "7", "3"}
            << QStringList{R"({"number":6,"row":1,"title":"水调歌头"})", R"({"number":7,"row":2,"title":"水调歌头"})"};
        QTest::newRow("poem by its number") << QList<QByteArray>{"query", "poem", "--number", "7"}
                                            << QStringList{R"({"number":7,"text":"落日绣帘卷，亭下水连空。"})"};
        QTest::newRow("no poem of that number")
            << QList<QByteArray>{"query", "poem", "--number", "99"} << QStringList{};
        QTest::newRow("poem by title alone: the first of that title")
            << QList<QByteArray>{"query", "poem", "水调歌头"}
            << QStringList{R"({"text":"九金增宋重，八玉变秦余。","title":"水调歌头"})"};
        QTest::newRow("poem of a poet") << QList<QByteArray>{"query", "poem", "水调歌头", "--poet", "3"}
                                        << QStringList{R"({"text":"明月几时有？把酒问青天。","title":"水调歌头"})"};
        QTest::newRow("notice") << QList<QByteArray>{"query", "notice", "gonggao3"}
                                << QStringList{R"({"key":"gonggao3","value":"4.1"})"};
        QTest::newRow("no poets") << QList<QByteArray>{"query", "poets", "8"} << QStringList{};
    }
    void answersAreJsonLines() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QStringList, lines);
        const CliRun run = RunCli(args, folder_.path());
        QCOMPARE(run.exitCode, 0);
        QStringList printed;
        for (const QJsonObject& line : run.lines)
            printed << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
        QCOMPARE(printed, lines);
    }

    void badNumbersAreRefused_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QString>("what");
        QTest::newRow("poet") << QList<QByteArray>{"query", "poem", "水调歌头", "--poet", "x"} << "POET_ID";
        QTest::newRow("poem number") << QList<QByteArray>{"query", "poem", "--number", "7 or 1=1"} << "NUMBER";
    }
    void badNumbersAreRefused() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QString, what);
        const CliRun run = RunCli(args, folder_.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.error.contains(what), qPrintable(run.error));
    }

    // Run from the build folder without a poem database: the message names the file and
    // the script that builds it.
    void missingPoemsSayWhatToRun() {
        QTemporaryDir empty;
        const CliRun run = RunCli({"query", "poets", "6"}, empty.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.error.contains(QDir(empty.path()).filePath("poems.db") + " is missing"), qPrintable(run.error));
        QVERIFY2(run.error.contains("scripts/build-poems.sh"), qPrintable(run.error));
    }

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(CliQueryTest)
#include "cli_query_test.moc"
