#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "cli_run.h"

namespace {

QStringList Favourable(const QJsonObject& line) {
    QStringList elements;
    for (const auto& element : line["favourable"].toArray())
        elements << element.toString();
    return elements;
}

}  // namespace

class CliGenerationTest : public QObject {
    Q_OBJECT
private slots:
    void bestListsTheTopNamesInRankOrder() {
        CliRun run = RunCli({"best", "--family", "王", "--sex", "女", "--length", "2", "--top", "5"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 5);
        int previous = 100;
        for (const QJsonObject& line : run.lines) {
            QVERIFY(line["name"].toString().startsWith("王"));
            QCOMPARE(line["name"].toString().size(), 2);
            QVERIFY(line.contains("gridsText") && line.contains("talents") && line.contains("pinyin"));
            QVERIFY(line["score"].toInt() <= previous);
            previous = line["score"].toInt();
            QVERIFY(Favourable(line).isEmpty());
        }
    }

    void birthGivesTheFavourableElements() {
        // 2014-03-08 08:30 is 甲午 丁卯 戊寅 丙辰: day master 戊 土 in a 卯 (木) month,
        // support 丁 丙 10 + 10, 午 10, 寅 (丙 戊) 6, 辰 (戊) 6 = 42 of 105: weak, 喜 火土.
        CliRun run = RunCli({"best", "--family", "王", "--sex", "女", "--length", "2", "--birth", "2014-03-08 08:30"});
        QCOMPARE(run.exitCode, 0);
        // The birth changes the favourable column, never which names are listed.
        const CliRun withoutBirth = RunCli({"best", "--family", "王", "--sex", "女", "--length", "2"});
        QVERIFY(!run.lines.isEmpty());
        QCOMPARE(run.lines.size(), withoutBirth.lines.size());
        bool anyFavourable = false;
        for (const QJsonObject& line : run.lines) {
            const QString element = line["elements"].toString().section('-', 1);
            const QStringList expected = (element == "火" || element == "土") ? QStringList{element} : QStringList{};
            QCOMPARE(Favourable(line), expected);
            anyFavourable = anyFavourable || !expected.isEmpty();
        }
        QVERIFY(anyFavourable);
    }

    void restrictionsAndFilters() {
        CliRun run =
            RunCli({"best", "--family", "王", "--sex", "男", "--length", "3", "--second", "水", "--fixed", "3:玉",
                    "--min-score", "80", "--avoid-chars", "浩,海", "--avoid-names", "李明,张华", "--common-only"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.lines.isEmpty());
        for (const QJsonObject& line : run.lines) {
            const QString name = line["name"].toString();
            QVERIFY(name.endsWith("玉"));
            QCOMPARE(line["elements"].toString().section('-', 1, 1), QString("水"));
            QVERIFY(line["score"].toInt() >= 80);
            QVERIFY(!name.contains("浩") && !name.contains("海"));
            const QString second = line["pinyin"].toString().section(' ', 1, 1);
            QVERIFY2(second != "ming" && second != "hua", qPrintable(second));
        }
    }

    void badInputIsRefused_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::newRow("no family") << QList<QByteArray>{"best", "--sex", "男", "--length", "3"};
        QTest::newRow("sex") << QList<QByteArray>{"best", "--family", "王", "--sex", "x", "--length", "3"};
        QTest::newRow("length") << QList<QByteArray>{"best", "--family", "王", "--sex", "男", "--length", "4"};
        QTest::newRow("element") << QList<QByteArray>{"best",     "--family", "王",       "--sex", "男",
                                                      "--length", "3",        "--second", "石"};
        QTest::newRow("fixed position") << QList<QByteArray>{"best",     "--family", "王",      "--sex", "男",
                                                             "--length", "3",        "--fixed", "4:玉"};
        QTest::newRow("minimum score") << QList<QByteArray>{"best",     "--family", "王",          "--sex", "男",
                                                            "--length", "3",        "--min-score", "high"};
        QTest::newRow("birth") << QList<QByteArray>{"best",     "--family", "王",      "--sex",           "男",
                                                    "--length", "3",        "--birth", "2014-02-30 08:00"};
        QTest::newRow("unknown option") << QList<QByteArray>{"best",     "--family", "王",       "--sex", "男",
                                                             "--length", "3",        "--colour", "red"};
        QTest::newRow("missing value") << QList<QByteArray>{"best", "--family"};
    }
    void badInputIsRefused() {
        QFETCH(QList<QByteArray>, args);
        CliRun run = RunCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(!run.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliGenerationTest)
#include "cli_generation_test.moc"
