/*
 * Tests the pet name generator. It covers whole runs of each pattern, rows built for one chosen
 * character, draws from the pet name pool, typed names judged by their characters, and the verdict
 * texts looked up by stroke total. A row carries its number, the name, its pinyin, the elements
 * and stroke arithmetic of the name's characters, and a total that adds the family name's strokes.
 * It also carries the verdict and luck category for that total. Verdict and luck are checked
 * against PetVerdictText and LuckCategoryOf, so each row must stay consistent with those lookups,
 * and the totals tested outside 1 to 81 get no verdict.
 */
#include <QtTest>

#include <set>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "gbk_test_text.h"
#include "generation/pet_names.h"

using namespace qiming;
using namespace qiming::generation;

// Lets PetPattern serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(qiming::generation::PetPattern)

namespace {
// U+3000, which some verdict texts end with and which the expected values must match exactly.
const QString kIdeographicSpace = QString(QChar(0x3000));
}  // namespace

class PetNamesTest : public QObject {
    Q_OBJECT
private slots:
    void patternRunsListTheirRows_data() {
        QTest::addColumn<PetPattern>("pattern");
        QTest::addColumn<int>("rows");
        QTest::newRow("AA型") << PetPattern::DoubledA << 360;
        QTest::newRow("小A型") << PetPattern::LittleA << 300;
        QTest::newRow("A儿型") << PetPattern::AWithEr << 300;
    }
    void patternRunsListTheirRows() {
        QFETCH(PetPattern, pattern);
        QFETCH(int, rows);
        // A fixed seed keeps each run's list repeatable.
        RandomEngine random(7);
        const std::vector<PetNameRow> list = FillPetNames(pattern, Gbk("王"), random);
        QCOMPARE(int(list.size()), rows);
        for (int i = 0; i < rows; ++i) {
            const PetNameRow& row = list[std::size_t(i)];
            // Rows are numbered from 1 in list order.
            QCOMPARE(row.number, i + 1);
            const QString name = Utf(row.name);
            switch (pattern) {
                case PetPattern::DoubledA: QVERIFY(name.size() == 2 && name[0] == name[1]); break;
                case PetPattern::LittleA: QVERIFY(name.size() == 2 && name.startsWith("小")); break;
                // The 儿 pattern stores a blank before 儿, so its name is three QChars long.
                case PetPattern::AWithEr: QVERIFY(name.size() == 3 && name.endsWith(" 儿")); break;
            }
            QCOMPARE(row.pinyin, core::PinyinText(row.name, true));
            QCOMPARE(row.verdict, PetVerdictText(row.total));
            // The category is looked up from the total written as decimal text.
            QCOMPARE(row.luck, core::LuckCategoryOf(std::to_string(row.total)));
        }
    }

    void patternRowsShowTheStrokeArithmetic_data() {
        QTest::addColumn<PetPattern>("pattern");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("strokes");
        // The total is the shown sum plus the family name's strokes: with 王 at 4, 林林 gives 4 + 16
        // = 20, 小宇 gives 4 + 9 = 13 and 花儿 gives 4 + 18 = 22.
        QTest::addColumn<int>("total");
        // 王 4 strokes; 林 8 (木); 小 3 (金); 宇 6 (土); 花 10 (木); 儿 8 (金).
        QTest::newRow("AA型") << PetPattern::DoubledA << "林"
                              << "林林"
                              << "木 木"
                              << "8+8=16" << 20;
        QTest::newRow("小A型") << PetPattern::LittleA << "宇"
                               << "小宇"
                               << "金 土"
                               << "3+6=9" << 13;
        QTest::newRow("A儿型") << PetPattern::AWithEr << "花"
                               << "花 儿"
                               << "木 金"
                               << "10+8=18" << 22;
    }
    void patternRowsShowTheStrokeArithmetic() {
        QFETCH(PetPattern, pattern);
        QFETCH(QString, a);
        QFETCH(QString, name);
        QFETCH(QString, elements);
        QFETCH(QString, strokes);
        QFETCH(int, total);
        // BuildPetRow takes the pattern, the number to show, the chosen character and the GBK
        // family name.
        const PetNameRow row = BuildPetRow(pattern, 5, *core::Hanzi::FromGbk(Gbk(a)), Gbk("王"));
        QCOMPARE(row.number, 5);
        QCOMPARE(Utf(row.name), name);
        QCOMPARE(Utf(row.elements), elements);
        QCOMPARE(Utf(row.strokes), strokes);
        QCOMPARE(row.total, total);
        QCOMPARE(row.verdict, PetVerdictText(total));
        QCOMPARE(row.luck, core::LuckCategoryOf(std::to_string(total)));
    }

    void twentyIsJudgedByItsVerdictAndCategory() {
        const PetNameRow row = BuildPetRow(PetPattern::DoubledA, 1, *core::Hanzi::FromUtf8("林"), Gbk("王"));
        QCOMPARE(Utf(row.verdict), QString("（屋下藏金）非业破运，灾难重重，进退维谷，万事难成。"));
        QCOMPARE(Utf(row.luck), QString("凶"));
        // The pinyin puts a blank after every syllable, the last one included.
        QCOMPARE(Utf(row.pinyin), QString("lin lin "));
    }

    void drawsReachTheWholePool() {
        const std::span<const core::Hanzi> pool = core::PetNamePool();
        // The pool holds 1411 characters; 40000 draws with seed 11 must stay inside it and reach
        // every member.
        QCOMPARE(int(pool.size()), 1411);
        const std::set<core::Hanzi> members(pool.begin(), pool.end());
        RandomEngine random(11);
        std::set<core::Hanzi> drawn;
        for (int i = 0; i < 40000; ++i) {
            const core::Hanzi character = DrawPetCharacter(random);
            QVERIFY(members.count(character) == 1);
            drawn.insert(character);
        }
        // The first character, one past the old reach and the last one of the girls' pool.
        QVERIFY(drawn.count(pool.front()) == 1);
        QVERIFY(drawn.count(pool[700]) == 1);
        QVERIFY(drawn.count(pool.back()) == 1);
        QCOMPARE(drawn.size(), members.size());
    }

    void typedNamesAreJudgedByTheirCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<int>("total");  // 0: not judged
        // A single character shows its strokes without a sum, and the total still adds 王's 4: 4 +
        // 10 = 14.
        QTest::newRow("one") << "花"
                             << "木"
                             << "10" << 14;
        QTest::newRow("two") << "花花"
                             << "木 木"
                             << "10+10=20" << 24;
        QTest::newRow("three") << "小花儿"
                               << "金 木 金"
                               << "3+10+8=21" << 25;
        // A four-character name still gives a row with name and pinyin, but no elements, strokes,
        // total, verdict or category.
        QTest::newRow("four") << "小花花儿"
                              << ""
                              << "" << 0;
    }
    void typedNamesAreJudgedByTheirCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, elements);
        QFETCH(QString, strokes);
        QFETCH(int, total);
        const auto row = EvaluateCustomPetName(Gbk(typed), Gbk("王"));
        QVERIFY(row.has_value());
        QCOMPARE(row->number, 1);
        QCOMPARE(Utf(row->name), typed);
        QCOMPARE(row->pinyin, core::PinyinText(Gbk(typed), true));
        QCOMPARE(Utf(row->elements), elements);
        QCOMPARE(Utf(row->strokes), strokes);
        QCOMPARE(row->total, total);
        QCOMPARE(row->verdict, total ? PetVerdictText(total) : std::string());
        QCOMPARE(row->luck, total ? core::LuckCategoryOf(std::to_string(total)) : std::string());
    }

    // An empty typed name gives no row at all, unlike the four-character case, which gives a row
    // with blank fields.
    void anEmptyTypedNameGivesNoRow() { QVERIFY(!EvaluateCustomPetName("", Gbk("王")).has_value()); }

    void totalsAboveEightyOneHaveNoVerdict() {
        // 吁 counts 32 strokes: 4 + 3 × 32 = 100.
        const auto row = EvaluateCustomPetName(Gbk("吁吁吁"), Gbk("王"));
        QCOMPARE(row->total, 100);
        QCOMPARE(Utf(row->strokes), QString("32+32+32=96"));
        // Beyond 81 both the verdict and the category are empty, while the strokes are still
        // shown.
        QVERIFY(row->verdict.empty());
        QVERIFY(row->luck.empty());
    }

    void verdictTexts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("1") << 1 << "（太极之数）太极之数，万物开泰，生发无穷，利禄亨通。";
        // Some texts end with an ideographic space, and the expected value must include it for the
        // comparison to pass.
        QTest::newRow("3") << 3 << "（三才之数）三才之数，天地人和，大事大业，繁荣昌隆。" + kIdeographicSpace;
        QTest::newRow("14") << 14 << "（破兆） 家庭缘薄，孤独遭难，谋事不达，悲惨不测。";
        QTest::newRow("41") << 41
                            << "（有德） 纯阳独秀，德高望重，和顺畅达，博得名利。此数为最大好运数。" +
                                   kIdeographicSpace;
        QTest::newRow("78") << 78 << "（晚苦） 祸福参半，先天智能，中年发达，晚景困苦。" + kIdeographicSpace;
        QTest::newRow("81") << 81 << "（万物回春）最吉之数，还本归元，吉祥重叠，富贵尊荣。";
        // 0 and 82 lie outside 1 to 81 and give an empty text.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("82") << 82 << "";
    }
    void verdictTexts() {
        QFETCH(int, number);
        QFETCH(QString, verdict);
        QCOMPARE(Utf(PetVerdictText(number)), verdict);
    }

    void verdictsEndingInAnIdeographicSpace() {
        // Exactly these eleven totals end with the ideographic space; every other total from 1 to
        // 81 must not.
        const std::set<int> spaced = {3, 6, 24, 41, 42, 48, 53, 55, 60, 77, 78};
        for (int number = 1; number <= 81; ++number)
            QCOMPARE(Utf(PetVerdictText(number)).endsWith(kIdeographicSpace), spaced.count(number) == 1);
    }

    void sharedVerdicts_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Each of these pairs of totals shares one verdict text, so the lookup must give equal
        // strings for both.
        QTest::newRow("35 36") << 35 << 36;
        QTest::newRow("68 69") << 68 << 69;
        QTest::newRow("73 74") << 73 << 74;
        QTest::newRow("3 53") << 3 << 53;
    }
    void sharedVerdicts() {
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(PetVerdictText(first), PetVerdictText(second));
    }

    void copiedRowJoinsNameReadingVerdictAndCategory() {
        const PetNameRow row = BuildPetRow(PetPattern::DoubledA, 1, *core::Hanzi::FromUtf8("林"), Gbk("王"));
        // The pinyin's own trailing blank plus the two-blank separator shows as three blanks
        // before the verdict.
        QCOMPARE(Utf(CopyPetRow(row)),
                 QString("林林  lin lin   （屋下藏金）非业破运，灾难重重，进退维谷，万事难成。  凶"));
    }
};

QTEST_APPLESS_MAIN(PetNamesTest)
#include "pet_names_test.moc"
