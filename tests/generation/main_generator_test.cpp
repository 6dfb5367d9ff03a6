/*
 * Exercises the main name generator and its helpers. These cover score labels appended to names
 * and read back, element buckets built from each sex's name pool, and random draws. They also
 * cover the element restrictions and fixed characters that MainGenerator::Tick applies, the score
 * threshold, duplicate suppression and the columns of a name row. Names travel as GBK strings in
 * which each Chinese character here takes two bytes, so offsets 0, 2 and 4 address the first three
 * characters and substr(0, 6) cuts a three-character name off its score label. Each generator test
 * builds MainGenerator over an empty ThreeTalentsTable with a different fixed number, and only the
 * outcomes that hold for every tick are asserted.
 */
#include <QtTest>

#include <set>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "gbk_test_text.h"
#include "generation/main_generator.h"
#include "generation/name_row.h"
#include "generation/score_label.h"

using namespace qiming;
using namespace qiming::generation;
using core::Element;

namespace {
// Collects the characters into a set, so bucket contents and draws compare without regard to order
// or repeats.
std::set<core::Hanzi> CharactersOf(std::span<const core::Hanzi> characters) {
    return {characters.begin(), characters.end()};
}
// Reads the two GBK bytes at offset as one character; offset must start a character inside the
// text, since the optional result is dereferenced directly.
core::Hanzi At(const std::string& gbk, std::size_t offset) { return *core::Hanzi::FromGbk(gbk.substr(offset, 2)); }
}  // namespace

class MainGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void scoreLabels_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("label");
        QTest::newRow("100") << 100 << "【100分】";
        // A one- or two-digit score gets one blank inside the brackets, while 100 fills the label
        // without one.
        QTest::newRow("99") << 99 << "【 99分】";
        QTest::newRow("5") << 5 << "【 5分】";
    }
    void scoreLabels() {
        QFETCH(int, score);
        QFETCH(QString, label);
        QCOMPARE(Utf(ScoreLabel(score)), label);
        // Appending the label to a name and parsing it back must give the same score, which keeps
        // ScoreLabel and ScoreFromEntry inverse to each other.
        QCOMPARE(ScoreFromEntry(Gbk("王子轩") + ScoreLabel(score)).value(), score);
    }

    void entriesWithoutLabelHaveNoScore() {
        QVERIFY(!ScoreFromEntry(Gbk("王子轩")).has_value());
        // An opening bracket followed by digits but no closing part still yields no score.
        QVERIFY(!ScoreFromEntry(Gbk("王子轩【99")).has_value());
        QCOMPARE(LeadingNumber(Gbk("abc")), 0);
        // Leading blanks are skipped before the digits, and text with no leading digits reads as
        // 0.
        QCOMPARE(LeadingNumber(" 95"), 95);
    }

    void bucketsHoldThePoolByElement_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QList<int>>("sizes");  // 金 木 水 火 土
        QTest::newRow("boys") << int(Sex::Male) << QList<int>{213, 252, 238, 193, 98};
        QTest::newRow("girls") << int(Sex::Female) << QList<int>{66, 125, 101, 66, 58};
    }
    void bucketsHoldThePoolByElement() {
        QFETCH(int, sex);
        QFETCH(QList<int>, sizes);
        // The expected sizes list the buckets in the order of Element values 0 to 4.
        ElementBuckets buckets = FillElementBuckets(PoolOf(Sex(sex)));
        buckets.Fill(PoolOf(Sex(sex)));  // a second fill leaves the same buckets
        for (int e = 0; e < 5; ++e) {
            const std::span<const core::Hanzi> bucket = buckets.Bucket(Element(e));
            QCOMPARE(int(bucket.size()), sizes[e]);
            for (const core::Hanzi c : bucket)
                QCOMPARE(core::CharacterElement(c), Element(e));
        }
        // Element::None gets no characters of its own, so its bucket stays empty here.
        QVERIFY(buckets.Bucket(Element::None).empty());
    }

    void drawsReachEveryCharacter() {
        RandomEngine random(7);
        const std::vector<core::Hanzi> pool = core::HanziIn(Gbk("安邦海"));
        std::set<core::Hanzi> seen;
        // With seed 7, 200 draws from a three-character pool are expected to hit each character at
        // least once.
        for (int i = 0; i < 200; ++i)
            seen.insert(DrawPoolCharacter(pool, random));
        QCOMPARE(seen, CharactersOf(pool));
        // An empty pool gives a default-constructed Hanzi instead of failing.
        QCOMPARE(DrawPoolCharacter({}, random), core::Hanzi{});
    }

    void restrictedPositionsCarryTheirElement() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 1);
        GenerationSettings settings;
        settings.restrictSecond = true;
        settings.secondElement = Element::Wood;
        settings.restrictThird = true;
        settings.thirdElement = Element::Water;
        generator.FillBuckets(Sex::Female);
        generator.FillBuckets(Sex::Male);  // the buckets follow the latest sex
        const auto wood = CharactersOf(FillElementBuckets(core::MaleNamePool()).Bucket(Element::Wood));
        const auto water = CharactersOf(FillElementBuckets(core::MaleNamePool()).Bucket(Element::Water));
        // Tick may list nothing on a given call, so only listed names are checked: offset 2 is the
        // second character and offset 4 the third, after the family name 王.
        for (int i = 0; i < 500; ++i) {
            auto item = generator.Tick(Sex::Male, 3, core::HanziIn(Gbk("王")), settings);
            if (!item)
                continue;
            QVERIFY(wood.count(At(*item, 2)));
            QVERIFY(water.count(At(*item, 4)));
        }
    }

    void noRadioSelectedReusesTheLatestSelection() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 2);
        generator.FillBuckets(Sex::Male);
        GenerationSettings settings;
        settings.restrictSecond = true;
        settings.secondElement = Element::Fire;
        settings.restrictThird = true;
        // With no element chosen for the third position, both given characters must still come
        // from the fire bucket, the one chosen for the second.
        settings.thirdElement = Element::None;
        const auto fire = CharactersOf(FillElementBuckets(core::MaleNamePool()).Bucket(Element::Fire));
        for (int i = 0; i < 50; ++i) {
            const auto [first, second] = generator.BuildTwoCharacterGiven(Sex::Male, settings);
            QVERIFY(fire.count(first));
            QVERIFY(fire.count(second));
        }
    }

    void fixedCharacterTakesItsPosition_data() {
        QTest::addColumn<bool>("atSecond");
        QTest::addColumn<int>("offset");
        // Position 3 starts at byte 4 and position 2 at byte 2, because the family name 王 takes
        // bytes 0 and 1.
        QTest::newRow("position 3") << false << 4;
        QTest::newRow("position 2") << true << 2;
    }
    void fixedCharacterTakesItsPosition() {
        QFETCH(bool, atSecond);
        QFETCH(int, offset);
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 3);
        GenerationSettings settings;
        settings.fixCharacter = true;
        settings.fixAtSecond = atSecond;
        settings.fixedCharacters = {H("玉")};
        for (int i = 0; i < 100; ++i)
            if (auto item = generator.Tick(Sex::Male, 3, core::HanziIn(Gbk("王")), settings))
                QCOMPARE(item->substr(offset, 2), Gbk("玉"));
    }

    void fixedCharactersReplaceOneCharacter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("atSecond");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("result");
        QTest::newRow("third") << "王子轩" << false << "玉"
                               << "王子玉";
        // The replaced index counts from the start of the whole name, not the given name: in 欧阳明月
        // index 1 is 阳, which becomes 玉.
        QTest::newRow("second of a two-character family name") << "欧阳明月" << true << "玉"
                                                               << "欧玉明月";
        QTest::newRow("beyond a short name: appended") << "王子" << false << "玉"
                                                       << "王子玉";
        // Several fixed characters together replace the one character, so 子 becomes 宇文 and the
        // name grows by one.
        QTest::newRow("two fixed characters") << "王子轩" << true << "宇文"
                                              << "王宇文轩";
        // An empty list of fixed characters removes the character at that index.
        QTest::newRow("none: the character goes") << "王子轩" << true << ""
                                                  << "王轩";
    }
    void fixedCharactersReplaceOneCharacter() {
        QFETCH(QString, name);
        QFETCH(bool, atSecond);
        QFETCH(QString, fixed);
        QFETCH(QString, result);
        QCOMPARE(Utf(core::GbkOf(ApplyFixedCharacter(core::HanziIn(Gbk(name)), atSecond, core::HanziIn(Gbk(fixed))))),
                 result);
    }

    void thresholdKeepsOnlyHigherScores() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 4);
        GenerationSettings settings;
        settings.useThreshold = true;
        settings.thresholdText = "90";
        int listed = 0;
        for (int i = 0; i < 3000; ++i)
            if (auto item = generator.Tick(Sex::Male, 3, core::HanziIn(Gbk("王")), settings)) {
                // Only scores strictly above 90 pass; an entry scoring exactly 90 must not be
                // listed.
                QVERIFY(ScoreFromEntry(*item).value() > 90);
                ++listed;
            }
        // At least one of the 3000 ticks must clear the bar, or the check above would have tested
        // nothing.
        QVERIFY(listed > 0);
        // A text that is not a number reads as 0: every name is listed.
        settings.thresholdText = Gbk("很多");
        // With the threshold read as 0, a two-character name is listed on the very first tick.
        QVERIFY(generator.Tick(Sex::Male, 2, core::HanziIn(Gbk("王")), settings).has_value());
    }

    void threeCharacterNamesAreNeverListedTwice() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 5);
        generator.FillBuckets(Sex::Female);
        GenerationSettings settings;
        settings.restrictSecond = settings.restrictThird = true;
        settings.secondElement = settings.thirdElement = Element::Earth;  // 58 girls' characters
        std::set<std::string> listed;
        // With 58 characters allowed at each restricted position there are 58 × 58 = 3364 distinct
        // names; 80000 ticks are enough to list them all, and each listed name must be new.
        for (int i = 0; i < 80000; ++i)
            if (auto item = generator.Tick(Sex::Female, 3, core::HanziIn(Gbk("李")), settings))
                QVERIFY(listed.insert(item->substr(0, 6)).second);
        QCOMPARE(listed.size(), std::size_t(58 * 58));
        // generatedNames records exactly the three-character names that were listed.
        QCOMPARE(generator.generatedNames().size(), listed.size());
    }

    void twoCharacterNamesMayRepeat() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 6);
        std::set<std::string> listed;
        int items = 0;
        for (int i = 0; i < 2000; ++i)
            if (auto item = generator.Tick(Sex::Female, 2, core::HanziIn(Gbk("李")), {})) {
                listed.insert(*item);
                ++items;
            }
        // With default settings each of the 2000 ticks lists a two-character name, repeats
        // included, and none of them is recorded in generatedNames.
        QCOMPARE(items, 2000);
        QVERIFY(listed.size() < std::size_t(items));
        QVERIFY(generator.generatedNames().empty());
    }

    void twoCharacterFamilyWithOneGivenScoresAsThreeCharacters() {
        core::ThreeTalentsTable none;
        MainGenerator generator(none, 8);
        auto item = generator.Tick(Sex::Male, 2, core::HanziIn(Gbk("欧阳")), {});
        QVERIFY(item);
        std::string name = item->substr(0, 6);
        // With the two-character family 欧阳 a single given character is drawn, and the listed score
        // equals ScoreName on the resulting three characters.
        QCOMPARE(ScoreFromEntry(*item).value(), core::ScoreName(name, none));
    }

    void nameRowColumns() {
        core::ThreeTalentsTable none;
        NameRow row = FillNameRow(Gbk("王子轩"), none);
        QStringList columns;
        // Column 0 is the sequence number, so only columns 1 to kNameRowColumns − 1 are compared;
        // the pinyin keeps a blank after every syllable, the last one included.
        for (int c = 1; c < kNameRowColumns; ++c)
            columns << Utf(NameRowColumn(row, c));
        QCOMPARE(columns,
                 (QStringList{"王子轩", "wang zi xuan ", "土-水-土", "4-3-7", "4-3-10", "5,7,13,11,17", "99"}));
        // NameRowTitles holds UTF-8 text, unlike the GBK columns, so it is read with fromUtf8.
        QCOMPARE(QString::fromUtf8(NameRowTitles()[0].data()), QString("序号"));
        QCOMPARE(QString::fromUtf8(NameRowTitles()[7].data()), QString("评分"));
    }

    void oneColumnAloneEqualsTheWholeRow() {
        core::ThreeTalentsTable none;
        // The names run from one to four characters, and two of them have two-character family
        // names.
        for (const char* name : {"王子轩", "欧阳明月", "李白", "司马光", "张"}) {
            const NameRow row = FillNameRow(Gbk(name), none);
            // The loop also runs with c == kNameRowColumns, so both functions must agree even for
            // an index one past the last column.
            for (int c = 0; c <= kNameRowColumns; ++c)
                QCOMPARE(Utf(NameRowColumnOf(Gbk(name), c, none)), Utf(NameRowColumn(row, c)));
        }
    }
};

QTEST_APPLESS_MAIN(MainGeneratorTest)
#include "main_generator_test.moc"
