#include <QtTest>

#include "core/five_grids.h"
#include "core/text.h"
#include "gbk_test_text.h"

using namespace qiming::core;

namespace {
ThreeTalentsTable TableWith(const QString& key, const QString& verdict) {
    ThreeTalentsTable table;
    table.Set(Gbk(key), {Gbk("标题"), Gbk(verdict), Gbk("说明")});
    return table;
}
}  // namespace

class FiveGridsTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gridsText");
        QTest::addColumn<QString>("categories");  // person, earth, total, outer
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("scoreWithGood");
        QTest::newRow("王子轩") << "王子轩"
                                << "5,7,13,11,17"
                                << "吉 大吉 半吉 大吉"
                                << "土金火" << 99;
        QTest::newRow("李娜") << "李娜"
                              << "8,17,11,2,17"
                              << "半吉 大吉 半吉 大凶"
                              << "金金木" << 98;
        QTest::newRow("欧阳明月") << "欧阳明月"
                                  << "32,25,12,19,44"
                                  << "大吉 凶 凶 凶"
                                  << "木土木" << 65;
        QTest::newRow("高 counts by Kangxi") << "高明"
                                             << "11,18,9,2,18"
                                             << "大吉 凶 大吉 大凶"
                                             << "木金水" << 88;
    }
    void workedExamples() {
        QFETCH(QString, name);
        QFETCH(QString, gridsText);
        QFETCH(QString, categories);
        QFETCH(QString, key);
        QFETCH(int, scoreWithGood);
        const std::string gbk = Gbk(name);
        const FiveGrids g = ComputeFiveGrids(gbk);
        QVERIFY(g.valid);
        QCOMPARE(QString::fromStdString(FiveGridsText(gbk)), gridsText);
        QStringList got;
        for (int n : {g.person, g.earth, g.total, g.outer})
            got << Utf(LuckCategoryOf(std::to_string(n)));
        QCOMPARE(got.join(' '), categories);
        QCOMPARE(Utf(ThreeTalentsKey(g)), key);
        QCOMPARE(ScoreName(gbk, TableWith(key, "吉")), scoreWithGood);
        QCOMPARE(ScoreName(gbk, ThreeTalentsTable{}), scoreWithGood);
        QCOMPARE(ScoreName(gbk, TableWith(key, "平")), scoreWithGood - 2);
        QCOMPARE(ScoreName(gbk, TableWith(key, "凶")), scoreWithGood - 29);
        QCOMPARE(ScoreName(gbk, TableWith("木木木", "凶")), scoreWithGood);  // another key's verdict
    }

    void luckCategory_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("category");
        QTest::newRow("1") << "1"
                           << "大吉";
        QTest::newRow("9 searched as 09") << "9"
                                          << "凶";
        QTest::newRow("10") << "10"
                            << "凶";
        QTest::newRow("2") << "2"
                           << "大凶";
        QTest::newRow("7") << "7"
                           << "吉";
        QTest::newRow("17") << "17"
                            << "半吉";
        QTest::newRow("81") << "81"
                            << "大吉";
        QTest::newRow("45 has none") << "45"
                                     << "";
        QTest::newRow("47 has none") << "47"
                                     << "";
        QTest::newRow("82 has none") << "82"
                                     << "";
        QTest::newRow("0 searched as 00") << "0"
                                          << "";
        QTest::newRow("110 never matches") << "110"
                                           << "";
        QTest::newRow("empty is found everywhere") << ""
                                                   << "大凶";
    }
    void luckCategory() {
        QFETCH(QString, number);
        QFETCH(QString, category);
        QCOMPARE(Utf(LuckCategoryOf(number.toStdString())), category);
    }

    void numberFastPathAgreesWithText() {
        for (int n = 0; n <= 200; ++n)
            QCOMPARE(LuckCategoryOfNumber(n), LuckCategoryOfText(std::to_string(n)));
    }

    void talents_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("talent");
        QTest::addColumn<QString>("element");
        QTest::newRow("0") << 0 << 0 << "";
        QTest::newRow("1") << 1 << 1 << "木";
        QTest::newRow("4") << 4 << 4 << "火";
        QTest::newRow("6") << 6 << 6 << "土";
        QTest::newRow("7") << 7 << 7 << "金";
        QTest::newRow("10") << 10 << 10 << "水";
        QTest::newRow("11") << 11 << 1 << "木";
        QTest::newRow("20") << 20 << 10 << "水";
        QTest::newRow("23") << 23 << 3 << "火";
        QTest::newRow("110") << 110 << 10 << "水";
    }
    void talents() {
        QFETCH(int, grid);
        QFETCH(int, talent);
        QFETCH(QString, element);
        QCOMPARE(TalentNumber(grid), talent);
        QCOMPARE(Utf(ElementText(TalentElementOf(talent))), element);
    }

    void namesOfOtherLengthsScoreThirtyFour_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("one character") << "王";
        QTest::newRow("five characters") << "欧阳明月华";
        QTest::newRow("empty") << "";
    }
    void namesOfOtherLengthsScoreThirtyFour() {
        QFETCH(QString, name);
        const std::string gbk = Gbk(name);
        QVERIFY(!ComputeFiveGrids(gbk).valid);
        QCOMPARE(FiveGridsText(gbk), std::string());
        QCOMPARE(ThreeTalentsKey(ComputeFiveGrids(gbk)), std::string());
        QCOMPARE(ScoreName(gbk, TableWith("木木木", "凶")), 34);
    }

    void twoCharacterNamesNeverPayForTheOuterGrid() {
        // Two pieces of 0 strokes (ideographic spaces): heaven 1, person 0, earth 1, outer 2, total 0.
        const std::string name = std::string("\xA1\xA1\xA1\xA1");
        QCOMPARE(FiveGridsText(name), std::string("1,0,1,2,0"));
        // Person 0 and total 0 have no category; earth 1 is 大吉; outer 2 (大凶) is free.
        QCOMPARE(ScoreName(name, ThreeTalentsTable{}), 100);
    }

    void tableFindsRecordsByKey() {
        ThreeTalentsTable table = TableWith("土金火", "平");
        QVERIFY(table.Find(Gbk("土金火")));
        QCOMPARE(Utf(table.Find(Gbk("土金火"))->verdict), QString("平"));
        QVERIFY(!table.Find(std::string()));
        QVERIFY(!table.Find(Gbk("金金火")));
    }
};

QTEST_APPLESS_MAIN(FiveGridsTest)
#include "five_grids_test.moc"
