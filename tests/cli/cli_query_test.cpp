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
                                << QStringList{R"({"number":1,"title":"静夜思"})",
                                               R"({"number":2,"title":"独坐敬亭山"})"};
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

    void badPoetIsRefused() {
        const CliRun run = RunCli({"query", "poem", "水调歌头", "--poet", "x"}, folder_.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.error.contains("POET_ID"));
    }

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(CliQueryTest)
#include "cli_query_test.moc"
