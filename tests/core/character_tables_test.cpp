#include <QtTest>

#include <set>

#include "core/character_tables.h"
#include "core/lookups.h"
#include "core/text.h"
#include "gbk_test_text.h"

using namespace qiming::core;

namespace {
std::size_t CharacterCount(std::string_view text) { return SplitGbkCharacters(text).size(); }
}  // namespace

class CharacterTablesTest : public QObject {
    Q_OBJECT
private slots:
    void elementListsHaveTheirSizesInLookupOrder() {
        const std::array<Element, 5> order = {Element::Earth, Element::Wood, Element::Fire, Element::Water,
                                              Element::Metal};
        const std::array<std::size_t, 5> sizes = {792, 1827, 1366, 1568, 1500};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(ElementLists()[i].element, order[i]);
            QCOMPARE(CharacterCount(ElementLists()[i].characters), sizes[i]);
        }
    }

    void strokeListsAscendWithoutThirtyOne() {
        int previous = 0;
        for (const auto& list : StrokeLists()) {
            QVERIFY(list.strokes > previous);
            QVERIFY(list.strokes != 31);
            QVERIFY(!list.characters.empty());
            previous = list.strokes;
        }
        QCOMPARE(previous, 33);
        QCOMPARE(CharacterCount(StrokeLists()[3].characters), std::size_t(251));  // 4 strokes
    }

    void namePoolsAreDistinctAndJoinedForPets() {
        const std::span<const Hanzi> male = MaleNamePool();
        const std::span<const Hanzi> female = FemaleNamePool();
        QCOMPARE(male.size(), std::size_t(995));
        QCOMPARE(female.size(), std::size_t(416));
        QCOMPARE(std::set<Hanzi>(male.begin(), male.end()).size(), male.size());
        QCOMPARE(std::set<Hanzi>(female.begin(), female.end()).size(), female.size());
        QCOMPARE(Utf(GbkOf({male.begin(), male.end()})), Utf(data::kMaleNamePoolText));
        const std::span<const Hanzi> pet = PetNamePool();
        QCOMPARE(pet.size(), std::size_t(1411));
        QCOMPARE(QString::fromStdString(pet[995].Utf8()), QString("爱"));  // character 996: the first girls' one
        QCOMPARE(pet[994], male.back());
    }

    void simplifiedStrokeTableHasTheTellingRows_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("strokes");
        const std::pair<const char*, int> rows[] = {{"啊", 10}, {"阿", 7},  {"埃", 10}, {"一", 1}, {"乙", 1}, {"丨", 1},
                                                    {"丿", 1},  {"丶", 1},  {"王", 4},  {"李", 7}, {"张", 7}, {"龟", 7},
                                                    {"齄", 23}, {"爨", 30}, {"蠼", 26}, {"高", 10}};
        for (auto [c, n] : rows)
            QTest::newRow(c) << QString(c) << n;
    }
    void simplifiedStrokeTableHasTheTellingRows() {
        QFETCH(QString, character);
        QFETCH(int, strokes);
        QCOMPARE(SimplifiedStrokes(H(character)), strokes);
    }

    void simplifiedStrokeTableShape() {
        int largest = 0, secondLargest = 0;
        for (int k = 1; k <= data::kGb2312Positions; ++k) {
            int v = SimplifiedStrokeTableEntry(k);
            if (v > largest) {
                secondLargest = largest;
                largest = v;
            } else if (v > secondLargest && v < largest) {
                secondLargest = v;
            }
        }
        QCOMPARE(largest, 30);
        QCOMPARE(secondLargest, 26);
        for (unsigned trail = 0xFA; trail <= 0xFE; ++trail)  // unassigned positions D7FA-D7FE: no characters
            QVERIFY(!Hanzi::FromCode(static_cast<std::uint16_t>(0xD700 | trail)));
        QVERIFY(SimplifiedStrokes(*Hanzi::FromCode(0xD7F9)) > 0);
    }
};

QTEST_APPLESS_MAIN(CharacterTablesTest)
#include "character_tables_test.moc"
