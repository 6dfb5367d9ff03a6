// The fortune tables as built into the program: every pair of each matching table has a
// verdict, a score in its verdict's band and a text, the same both ways round; the
// fingerprint, 建除, 黄道 and 太岁 tables are complete.
#include <QTest>

#include <map>
#include <utility>

#include "fortune/fortune_tables.h"

using namespace qiming::fortune;

namespace {

using Bands = std::map<std::string, std::pair<int, int>>;
using PairLookup = const PairReading* (*)(std::string_view, std::string_view);

const Bands kStarBands = {{"极佳", {85, 100}}, {"良好", {70, 84}}, {"一般", {55, 69}}, {"较差", {0, 54}}};
const Bands kZodiacBands = {{"上等婚配", {85, 100}},
                            {"中上婚配", {75, 84}},
                            {"中等婚配", {60, 74}},
                            {"中下婚配", {45, 59}},
                            {"下等婚配", {0, 44}}};

}  // namespace

Q_DECLARE_METATYPE(PairLookup)
Q_DECLARE_METATYPE(Bands)

class FortuneTablesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPairHasAVerdict_data();
    void everyPairHasAVerdict();
    void zodiacRelationsFollowTheBranches_data();
    void zodiacRelationsFollowTheBranches();
    void fingerprintAndDayGodTablesAreComplete();
    void yearRelationsHaveTexts();
};

void FortuneTablesTest::everyPairHasAVerdict_data() {
    QTest::addColumn<PairLookup>("lookup");
    QTest::addColumn<int>("count");
    QTest::addColumn<Bands>("bands");
    QTest::newRow("constellations") << PairLookup(ConstellationPair) << 12 << kStarBands;
    QTest::newRow("zodiac") << PairLookup(ZodiacPair) << 12 << kZodiacBands;
    QTest::newRow("blood types") << PairLookup(BloodTypePair) << 4 << kStarBands;
}

void FortuneTablesTest::everyPairHasAVerdict() {
    QFETCH(PairLookup, lookup);
    QFETCH(int, count);
    QFETCH(Bands, bands);
    const std::vector<std::string>& names = lookup == ConstellationPair ? ConstellationNames()
                                            : lookup == ZodiacPair      ? AnimalNames()
                                                                        : BloodTypeNames();
    QCOMPARE(static_cast<int>(names.size()), count);
    for (const std::string& a : names)
        for (const std::string& b : names) {
            const PairReading* pair = lookup(a, b);
            QVERIFY2(pair, (a + " " + b).c_str());
            const auto band = bands.find(pair->verdict);
            QVERIFY2(band != bands.end(), (a + " " + b + " " + pair->verdict).c_str());
            QVERIFY(pair->score >= band->second.first && pair->score <= band->second.second);
            QVERIFY(pair->text.size() > 30);
            const PairReading* reverse = lookup(b, a);
            QCOMPARE(reverse->verdict, pair->verdict);
            QCOMPARE(reverse->text, pair->text);
        }
    QVERIFY(lookup("x", names.front()) == nullptr);
}

void FortuneTablesTest::zodiacRelationsFollowTheBranches_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("relation");
    QTest::newRow("子丑 六合") << "鼠"
                               << "牛"
                               << "六合";
    QTest::newRow("申子辰 三合") << "鼠"
                                 << "龙"
                                 << "三合";
    QTest::newRow("子午 六冲") << "马"
                               << "鼠"
                               << "六冲";
    QTest::newRow("子未 六害") << "鼠"
                               << "羊"
                               << "六害";
    QTest::newRow("子卯 相刑") << "兔"
                               << "鼠"
                               << "相刑";
    QTest::newRow("子寅 平") << "鼠"
                             << "虎"
                             << "平";
}

void FortuneTablesTest::zodiacRelationsFollowTheBranches() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, relation);
    const PairReading* pair = ZodiacPair(a.toStdString(), b.toStdString());
    QVERIFY(pair);
    QVERIFY2(QString::fromStdString(pair->relation).contains(relation), pair->relation.c_str());
}

void FortuneTablesTest::fingerprintAndDayGodTablesAreComplete() {
    for (int whorls = 0; whorls <= 10; ++whorls) {
        QVERIFY(WhorlCountReading(whorls));
        QVERIFY(!WhorlCountReading(whorls)->text.empty());
    }
    QVERIFY(WhorlCountReading(11) == nullptr);
    QCOMPARE(WhorlCountReading(2)->title, std::string("二斗富"));
    QCOMPARE(FingerReadings().size(), std::size_t(10));
    QCOMPARE(FingerReadings().front().finger, std::string("左手拇指"));

    QCOMPARE(JianchuGods().size(), std::size_t(12));
    QCOMPARE(JianchuGods()[0].god, std::string("建"));
    QCOMPARE(JianchuGods()[6].god, std::string("破"));
    // 建满平收黑，除危定执黄，成开皆可用，闭破不可当.
    std::string graded;
    for (const DayGodRow& god : JianchuGods())
        graded += god.grade == "吉" ? god.god : "";
    QCOMPARE(graded, std::string("除定执危成开"));
    QCOMPARE(YellowPathGods().size(), std::size_t(12));
    QCOMPARE(YellowPathGods()[0].god, std::string("青龙"));
    QCOMPARE(YellowPathGods()[0].grade, std::string("黄道"));
    QCOMPARE(YellowPathGods()[2].grade, std::string("黑道"));
}

void FortuneTablesTest::yearRelationsHaveTexts() {
    for (const char* relation : {"值太岁", "冲太岁", "刑太岁", "害太岁", "破太岁", "六合", "三合", "平"}) {
        QVERIFY2(YearRelation(relation), relation);
        QVERIFY(!YearRelation(relation)->text.empty());
    }
    QVERIFY(YearRelation("x") == nullptr);
    for (int animal = 0; animal < 12; ++animal)
        QVERIFY(!AnimalTrait(animal).empty());
    QVERIFY(AnimalTrait(12).empty());
}

QTEST_GUILESS_MAIN(FortuneTablesTest)
#include "fortune_tables_test.moc"
