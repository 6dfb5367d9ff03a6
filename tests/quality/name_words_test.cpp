/*
 * Tests how the two given characters are judged together. FindPairWord sorts a pair into a
 * PairKind. CheckName turns bad, place, office, animal, plant, dark and frequent pairs into
 * Meaning warnings, and a family name that runs into the first given character into a Sound
 * warning. The grading helpers score single characters. Most tests compare whole CheckName
 * results, so they depend on pair kinds, character grades and sources together.
 */
#include <QtTest>

#include "gbk_test_text.h"
#include "quality/characters.h"
#include "quality/name_check.h"
#include "quality/name_words.h"

using namespace qiming::quality;

namespace {

// Looks only at the first two characters of givenName.
PairKind KindOf(const QString& givenName) { return FindPairWord(H(givenName.left(1)), H(givenName.mid(1, 1))).kind; }

// QString::contains is true for an empty word, so passing an empty QString asks whether any
// Meaning warning exists at all.
bool HasMeaningWarningOn(const NameQuality& quality, const QString& word) {
    for (const Warning& w : quality.warnings)
        if (w.kind == WarningKind::Meaning && QString::fromStdString(w.text).contains(word))
            return true;
    return false;
}

}  // namespace

class NameWordsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows span Good, Name, Common, Bad and None. An entry listed as a person's name can still be
    // Bad when it is an animal, as with 章鱼.
    void pairKinds_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("kind");
        QTest::newRow("curated good") << "浩然" << int(PairKind::Good);
        QTest::newRow("classical imagery") << "幽兰" << int(PairKind::Good);
        QTest::newRow("given name of many people") << "志强" << int(PairKind::Name);
        QTest::newRow("frequent ordinary word") << "国家" << int(PairKind::Common);
        QTest::newRow("curated bad: reads as a thing") << "电策" << int(PairKind::Bad);
        QTest::newRow("curated bad: ordinary adjective") << "激烈" << int(PairKind::Bad);
        QTest::newRow("person-name entry that is an animal") << "章鱼" << int(PairKind::Bad);
        QTest::newRow("not a word") << "轩子" << int(PairKind::None);
    }
    void pairKinds() {
        QFETCH(QString, given);
        QFETCH(int, kind);
        QCOMPARE(int(KindOf(given)), kind);
    }

    // Each row sets a good or often-given pair against a worse one under the same family. Both the
    // meaning part and the overall quality must rank the first higher.
    void namePairsMeanMoreThanCharactersSideBySide_data() {
        QTest::addColumn<QString>("better");
        QTest::addColumn<QString>("worse");
        QTest::newRow("子轩 / 电策") << "王子轩"
                                     << "王电策";
        QTest::newRow("浩然 / 关道") << "王浩然"
                                     << "王关道";
        QTest::newRow("思远 / 激烈") << "王思远"
                                     << "王激烈";
        QTest::newRow("思远 / 直道") << "王思远"
                                     << "王直道";
        QTest::newRow("志强 / 国家") << "王志强"
                                     << "王国家";
        QTest::newRow("幽兰 / 花如") << "李幽兰"
                                     << "李花如";
    }
    void namePairsMeanMoreThanCharactersSideBySide() {
        QFETCH(QString, better);
        QFETCH(QString, worse);
        const NameQuality good = CheckName(N(better));
        const NameQuality bad = CheckName(N(worse));
        // The message prints both meaning scores so a near miss can be read off.
        QVERIFY2(
            good.parts.meaning > bad.parts.meaning,
            qPrintable(
                QStringLiteral("%1 %2 / %3 %4").arg(better).arg(good.parts.meaning).arg(worse).arg(bad.parts.meaning)));
        QVERIFY(good.quality > bad.quality);
    }

    // The Meaning warning must quote the pair. flagged is true for bad words, places, offices,
    // birds, trees and dark senses, while 国家 warns but only lowers the ranking.
    void badAndFrequentWordsWarnWithTheWord_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("bad") << "王电策"
                             << "电策" << true;
        QTest::newRow("ordinary adjective") << "王激烈"
                                            << "激烈" << true;
        QTest::newRow("place") << "陈梁山"
                               << "梁山" << true;
        QTest::newRow("office") << "张王后"
                                << "王后" << true;
        QTest::newRow("bird") << "王杜宇"
                              << "杜宇" << true;
        QTest::newRow("tree") << "李乔木"
                              << "乔木" << true;
        QTest::newRow("dark sense: grey hair") << "王华发"
                                               << "华发" << true;
        QTest::newRow("dark sense: late father") << "陈皇考"
                                                 << "皇考" << true;
        QTest::newRow("frequent noun: ranks down only") << "王国家"
                                                        << "国家" << false;
    }
    void badAndFrequentWordsWarnWithTheWord() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        QFETCH(bool, flagged);
        const NameQuality quality = CheckName(N(name));
        QVERIFY(HasMeaningWarningOn(quality, word));
        QCOMPARE(quality.flagged, flagged);
    }

    // The empty QString matches any Meaning warning text, so each of these names must have none.
    void goodPairsDoNotWarn() {
        for (const char* name : {"王子轩", "王浩然", "李幽兰", "王志强"})
            QVERIFY2(!HasMeaningWarningOn(CheckName(N(name)), QString()), name);
    }

    void familyNameAndFirstCharacterMakingAWordWarn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");  // empty: no such warning
        QTest::newRow("ordinary word from the word list") << "马上飞"
                                                          << "马上";
        QTest::newRow("curated: the list tags it as a name") << "杨梅花"
                                                             << "杨梅";
        QTest::newRow("a famous poet's names stay quiet") << "李清照"
                                                          << "";
        QTest::newRow("two-character name") << "王维"
                                            << "";
        QTest::newRow("no word") << "王子轩"
                                 << "";
    }
    // Only warnings of kind Sound whose text starts with this phrase count. Each one must quote
    // the word and have excludes unset.
    void familyNameAndFirstCharacterMakingAWordWarn() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        const NameQuality quality = CheckName(N(name));
        bool warned = false;
        for (const Warning& w : quality.warnings)
            if (w.kind == WarningKind::Sound && QString::fromStdString(w.text).startsWith("姓与名的第一个字连读成")) {
                QVERIFY(!word.isEmpty());
                QVERIFY(QString::fromStdString(w.text).contains(word));
                QVERIFY(!w.excludes);
                warned = true;
            }
        // Checks both ways: a row with a word must warn, and a row without one must not.
        QCOMPARE(warned, !word.isEmpty());
    }

    // Grades run from 0 for 电 to 3 for 轩. NameGradeCost falls strictly from grade 0 to grade 3, so
    // better-graded characters cost less.
    void charactersAreGradedForNames() {
        QCOMPARE(NameGradeOf(H("电")), 0);
        QCOMPARE(NameGradeOf(H("轩")), 3);
        QCOMPARE(NameGradeOf(H("龘")), kUngradedNameGrade);  // outside the name pools
        QVERIFY(CharacterMeaningScore(FindCharacter(H("轩"))) > CharacterMeaningScore(FindCharacter(H("电"))));
        QVERIFY(NameGradeCost(0) > NameGradeCost(1));
        QVERIFY(NameGradeCost(1) > NameGradeCost(2));
        QVERIFY(NameGradeCost(2) > NameGradeCost(3));
    }

    // A Good pair keeps 95, and so does a Name pair with the third argument true. Bad takes 20 to
    // 0. A None pair costs 12 of 70, giving 58, and 42 with the third argument true, giving 28.
    void pairMeaningStaysWithinBounds() {
        QCOMPARE(PairMeaning(95, PairKind::Good, false), 95);
        QCOMPARE(PairMeaning(95, PairKind::Name, true), 95);
        QCOMPARE(PairMeaning(20, PairKind::Bad, false), 0);
        QCOMPARE(PairMeaning(70, PairKind::None, false), 58);
        QCOMPARE(PairMeaning(70, PairKind::None, true), 28);
    }

    // All three pairs have a source line; adjacent is true only for 幽兰, the others taking the
    // second character of 萧关 or 农夫 with the next one.
    void sourcePairsStandSideBySideOnlyAsWholeWords_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("adjacent");
        QTest::newRow("one word of the line (结幽兰而延伫)") << "幽兰" << true;
        QTest::newRow("splits 萧关 of 八月萧关道") << "关道" << false;
        QTest::newRow("splits 农夫 of 农夫克敏") << "夫克" << false;
    }
    void sourcePairsStandSideBySideOnlyAsWholeWords() {
        QFETCH(QString, given);
        QFETCH(bool, adjacent);
        const SourceHit hit = FindSource(H(given.left(1)), H(given.mid(1, 1)));
        QVERIFY(hit.source != nullptr);
        QCOMPARE(hit.adjacent, adjacent);
    }
};

QTEST_APPLESS_MAIN(NameWordsTest)
#include "name_words_test.moc"
