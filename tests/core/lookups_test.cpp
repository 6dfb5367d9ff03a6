#include <QtTest>

#include "core/character_tables.h"
#include "core/lookups.h"
#include "core/text.h"
#include "gbk_test_text.h"

using namespace qiming::core;

class LookupsTest : public QObject {
    Q_OBJECT
private slots:
    void elementOfCharacter_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("element");
        QTest::newRow("文: 水 overrides 土") << "文"
                                             << "水";
        QTest::newRow("章: 火 overrides 土") << "章"
                                             << "火";
        QTest::newRow("自: 火 overrides 土") << "自"
                                             << "火";
        QTest::newRow("引 stays 土") << "引"
                                     << "土";
        QTest::newRow("用 stays 土") << "用"
                                     << "土";
        QTest::newRow("王") << "王"
                            << "土";
        QTest::newRow("轩") << "轩"
                            << "土";
        QTest::newRow("not a listed character") << "丂"
                                                << "";
    }
    void elementOfCharacter() {
        QFETCH(QString, character);
        QFETCH(QString, element);
        QCOMPARE(Utf(ElementText(CharacterElement(H(character)))), element);
    }

    // The empty value stands for "no character" wherever a text holds none.
    void theEmptyCharacterHasNoFacts() {
        QCOMPARE(CharacterElement(Hanzi{}), Element::None);
        QCOMPARE(CharacterStrokes(Hanzi{}), 0);
        QCOMPARE(SimplifiedStrokes(Hanzi{}), -1);
        QVERIFY(CharacterPinyin(Hanzi{}).empty());
    }

    void numerologyStrokes_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("strokes");
        // Held by the stroke lists: the highest list holding a character wins.
        const std::pair<const char*, int> listed[] = {{"干", 13}, {"周", 15}, {"万", 15}, {"于", 8},  {"吁", 32},
                                                      {"麤", 33}, {"张", 11}, {"刘", 15}, {"陈", 16}, {"阳", 17},
                                                      {"江", 7},  {"浩", 11}, {"王", 4},  {"子", 3},  {"轩", 10}};
        for (auto [c, n] : listed)
            QTest::newRow(c) << QString(c) << n;
        // Held by no list: the Kangxi count of the traditional form.
        const std::pair<const char*, int> kangxi[] = {{"高", 10}, {"罗", 20}, {"谢", 17}, {"卢", 16},
                                                      {"邱", 12}, {"闫", 11}, {"邵", 12}, {"清", 12}};
        for (auto [c, n] : kangxi)
            QTest::newRow(QByteArray("kangxi ").append(c)) << QString(c) << n;
    }
    void numerologyStrokes() {
        QFETCH(QString, character);
        QFETCH(int, strokes);
        QCOMPARE(CharacterStrokes(H(character)), strokes);
    }

    // Only a few rare characters outside GB2312 reach 31 by their Kangxi count.
    void noGb2312CharacterCountsThirtyOne() {
        for (unsigned code = 0xB0A1; code <= 0xF7FE; ++code)
            if (const auto c = Hanzi::FromCode(static_cast<std::uint16_t>(code)); c && c->IsGb2312())
                QVERIFY(CharacterStrokes(*c) != 31);
    }

    // The index must give what a plain scan of the lists gives, for every listed character.
    void indexAgreesWithTheScans() {
        std::vector<std::string_view> lists;
        for (const auto& l : ElementLists())
            lists.push_back(l.characters);
        for (const auto& l : StrokeLists())
            lists.push_back(l.characters);
        int checked = 0;
        for (std::string_view list : lists)
            for (const Hanzi c : HanziIn(list)) {
                QCOMPARE(CharacterElement(c), ScanCharacterElement(c));
                int scanned = ScanStrokeLists(c);
                if (scanned != 0)
                    QCOMPARE(CharacterStrokes(c), scanned);
                ++checked;
            }
        QVERIFY(checked > 7000);
    }

    void simplifiedStrokesOutsideGb2312() {
        QCOMPARE(SimplifiedStrokes(H("丂")), -1);  // GBK/3
        QCOMPARE(SimplifiedStrokes(H("张")), 7);
    }

    void pinyin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withBlank");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with blanks") << "王子轩" << true << "wang zi xuan ";
        QTest::newRow("without blanks") << "王子轩" << false << "wangzixuan";
        QTest::newRow("latin letter, no blank after it") << "王a" << true << "wang a";
        QTest::newRow("u with diaeresis as v") << "吕女" << true << "lv nv ";
        QTest::newRow("first reading only") << "行" << false << "xing";
        QTest::newRow("full-width punctuation") << "王，" << false << "wang,";
    }
    void pinyin() {
        QFETCH(QString, name);
        QFETCH(bool, withBlank);
        QFETCH(QString, expected);
        QCOMPARE(Utf(PinyinText(Gbk(name), withBlank)), expected);
    }

    void splitsFullNameByLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("given");
        QTest::newRow("two") << "李娜"
                             << "李"
                             << "娜";
        QTest::newRow("three") << "王子轩"
                               << "王"
                               << "子轩";
        QTest::newRow("four") << "欧阳明月"
                              << "欧阳"
                              << "明月";
        QTest::newRow("one") << "王"
                             << ""
                             << "";
        QTest::newRow("five") << "欧阳明月华"
                              << ""
                              << "";
    }
    void splitsFullNameByLength() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(QString, given);
        auto parts = SplitFullName(Gbk(name));
        QCOMPARE(Utf(parts.family), family);
        QCOMPARE(Utf(parts.given), given);
    }

    void summaryTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("simplified");
        QTest::newRow("three characters") << "王子轩"
                                          << "土-水-土"
                                          << "4-3-10"
                                          << "4-3-7";
        QTest::newRow("four characters: second first") << "欧阳明月"
                                                       << "土-土-水-木"
                                                       << "17-15-8-4"
                                                       << "6-8-8-4";
        QTest::newRow("a character without element") << "王丂王"
                                                     << "土--土"
                                                     << "4-2-4"
                                                     << "4--1-4";
        QTest::newRow("a piece without strokes") << "王\u3000"
                                                 << "土-"
                                                 << "4-0"
                                                 << "4--1";
        QTest::newRow("one character") << "王"
                                       << ""
                                       << ""
                                       << "";
    }
    void summaryTexts() {
        QFETCH(QString, name);
        QFETCH(QString, elements);
        QFETCH(QString, strokes);
        QFETCH(QString, simplified);
        QCOMPARE(Utf(ElementsText(Gbk(name))), elements);
        QCOMPARE(Utf(StrokesText(Gbk(name))), strokes);
        QCOMPARE(Utf(SimplifiedStrokesText(Gbk(name))), simplified);
    }
};

QTEST_APPLESS_MAIN(LookupsTest)
#include "lookups_test.moc"
