/*
 * Tests FindBestNames, which builds every name from a family name and pool characters, scores it
 * with ScoreName, ranks it by weighted parts, and filters, spreads and limits the list. Each test
 * builds a Fixture, changes its query or verdict table, and calls Run. Run passes the Fixture's
 * cancelled flag by reference, so a progress callback can stop the search partway. The last test
 * checks the fast search against FindBestNamesReadable name by name. It also installs a
 * whole-corpus source index through the global UseCorpusSources, and clears it again at the end of
 * the test.
 */
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "gbk_test_text.h"
#include "generation/best_names.h"
#include "quality/sources.h"

using namespace qiming;
using namespace qiming::generation;
using core::Element;

namespace {

// Strokes, elements and readings of the test pool (family 王: 4 strokes). Two-character
// scores without three-talents verdicts: person = total = 4 + s, earth = s + 1.
//   雨 7 水 yu: 11 大吉, 8 吉, 11 大吉            → 100
//   子 3 水 zi:  7 吉, 4 凶 (12), 7 吉            →  88
//   浩 11 水 hao: 15 大吉, 12 凶 (12), 15 大吉    →  88
//   一 1 土 yi:  5 大吉, 2 大凶 (17), 5 大吉      →  83
//   安 6 土 an: 10 凶 (12), 7 吉, 10 凶 (11)      →  77
//   宇 6 土 yu: the same                          →  77
//   玉 5 木 yu:  9 凶 (12), 6 半吉 (1), 9 凶 (11) →  76
//   明 8 水 ming: 12 凶 (12), 9 凶 (12), 12 凶 (11) → 65
//   林 8 木 lin: the same                         →  65
const QString kPool = QStringLiteral("子明安玉宇雨林浩一");

// Holds a query for the family 王 with numerology-only weights. Tests change its fields before
// calling Run. The verdict table starts empty, so no three-talents verdict affects the scores
// unless a test sets one.
struct Fixture {
    std::vector<core::Hanzi> pool;
    BestNamesQuery query;
    core::ThreeTalentsTable verdicts;
    std::atomic<bool> cancelled{false};

    // The numerology order: the rank weighs the score alone and no character is left out
    // for its meaning; the quality tests below set their own weights.
    Fixture(const QString& poolText, int length) : pool(core::HanziIn(Gbk(poolText))) {
        query.familyName = Gbk(QStringLiteral("王"));
        query.pool = pool;
        query.length = length;
        // There are seven weights, and only the first, the numerology weight, is set. With spread
        // off the list keeps strict rank order, and with showFlagged on flagged names are listed
        // rather than dropped.
        query.weights = {1, 0, 0, 0, 0, 0, 0};
        query.spread = false;
        query.showFlagged = true;
    }
    // The same cancelled flag is reused across calls, so once it is set, every later Run on this
    // Fixture starts out cancelled.
    BestNamesResult Run() { return FindBestNames(query, verdicts, cancelled); }
};

QStringList FullNames(const BestNamesResult& result) {
    QStringList names;
    for (const RankedName& name : result.names)
        names << Utf(name.fullName);
    return names;
}

// The characters at `position` (1-based, in the full name) of every listed name.
std::set<QString> CharactersAt(const BestNamesResult& result, int position) {
    std::set<QString> characters;
    for (const RankedName& name : result.names)
        characters.insert(Utf(name.fullName.substr(2 * position - 2, 2)));
    return characters;
}

std::set<QString> SetOf(const QString& characters) {
    std::set<QString> set;
    for (QChar c : characters)
        set.insert(QString(c));
    return set;
}

// A whole-corpus source index holding every third ordered pair of the pool's characters, side
// by side or further apart in turn (the compiled-in index still answers for its own pairs).
quality::CorpusSourceLoader CorpusOfPool(const QString& pool) {
    // The index is built only when the loader is called, from the pool characters captured here.
    return [characters = core::HanziIn(Gbk(pool))] {
        auto index = std::make_shared<quality::CorpusSourceIndex>();
        // All pairs point at this single line of a single poem.
        const std::uint32_t line = index->AddLine("一句诗", index->AddPoem("题", "诗人", "唐"));
        std::size_t n = 0;
        for (std::size_t a = 0; a < characters.size(); ++a)
            for (std::size_t b = 0; b < characters.size(); ++b)
                if (a != b && n++ % 3 == 0)
                    index->AddPair(static_cast<std::uint32_t>(characters[a].Code()) << 16 | characters[b].Code(), line,
                                   n % 2 == 0);
        index->Finish();
        return std::shared_ptr<const quality::CorpusSourceIndex>(index);
    };
}

// Every listed name carries the score ScoreName gives it, and the list is in rank order.
void VerifyRanked(const BestNamesResult& result, const core::ThreeTalentsTable& verdicts) {
    for (std::size_t i = 0; i < result.names.size(); ++i) {
        const RankedName& name = result.names[i];
        QCOMPARE(name.score, core::ScoreName(name.fullName, verdicts));
        if (i == 0)
            continue;
        const RankedName& before = result.names[i - 1];
        QVERIFY(before.score >= name.score);
    }
}

}  // namespace

class BestNamesTest : public QObject {
    Q_OBJECT
private slots:
    // The 凶 verdict on 土木金 lowers 王雨 from 100 to 71, which moves it from first to seventh. The
    // other names keep their scores.
    void smallPoolRanksByScoreThenFavourableThenPinyin_data() {
        QTest::addColumn<QList<int>>("favourable");
        QTest::addColumn<QString>("illKey");  // three-talents key given the verdict 凶
        QTest::addColumn<QStringList>("ranking");
        QTest::addColumn<QList<int>>("scores");
        QTest::newRow("no birth: ties by pinyin")
            << QList<int>{} << QString()
            << QStringList{"王雨", "王浩", "王子", "王一", "王安", "王宇", "王玉", "王明", "王林"}
            << QList<int>{100, 88, 88, 83, 77, 77, 76, 65, 65};
        // 明 (水) outranks 林 (木) either way: its meaning and sound are better.
        QTest::newRow("water favourable")
            << QList<int>{int(Element::Water)} << QString()
            << QStringList{"王雨", "王浩", "王子", "王一", "王安", "王宇", "王玉", "王明", "王林"}
            << QList<int>{100, 88, 88, 83, 77, 77, 76, 65, 65};
        // 王雨: heaven 5 土, person 11 木, earth 8 金.
        QTest::newRow("verdict 凶 on 王雨's talents")
            << QList<int>{} << QStringLiteral("土木金")
            << QStringList{"王浩", "王子", "王一", "王安", "王宇", "王玉", "王雨", "王明", "王林"}
            << QList<int>{88, 88, 83, 77, 77, 76, 71, 65, 65};
    }
    void smallPoolRanksByScoreThenFavourableThenPinyin() {
        QFETCH(QList<int>, favourable);
        QFETCH(QString, illKey);
        QFETCH(QStringList, ranking);
        QFETCH(QList<int>, scores);
        Fixture f(kPool, 2);
        for (int element : favourable)
            f.query.favourable.push_back(Element(element));
        if (!illKey.isEmpty())
            f.verdicts.Set(Gbk(illKey), {{}, Gbk(QStringLiteral("凶")), {}});
        const BestNamesResult result = f.Run();
        // There are nine pool characters and each is a one-character given name, so nine
        // candidates are built and all nine are examined.
        QVERIFY(result.complete);
        QCOMPARE(result.candidates, std::size_t(9));
        QCOMPARE(result.examined, std::size_t(9));
        QCOMPARE(FullNames(result), ranking);
        QList<int> listedScores;
        for (const RankedName& name : result.names)
            listedScores << name.score;
        QCOMPARE(listedScores, scores);
        VerifyRanked(result, f.verdicts);
    }

    // All three characters have 6 strokes and the element 土, so all three names get the same
    // numerology score and the same rankTenths.
    void equalRanksFollowTheBetterName() {
        // 羽, 宇 and 安: 6 strokes and 土 each, so one score and one rank; the better meaning and
        // sound comes first, then pinyin and the character code.
        Fixture f(QStringLiteral("羽宇安"), 2);
        const BestNamesResult result = f.Run();
        QCOMPARE(result.names.size(), std::size_t{3});
        for (std::size_t i = 1; i < result.names.size(); ++i) {
            const RankedName a = result.names[i - 1];
            const RankedName b = result.names[i];
            QCOMPARE(a.rankTenths, b.rankTenths);
            QVERIFY(a.parts.meaning + a.parts.sound >= b.parts.meaning + b.parts.sound);
        }
    }

    // favourableCount counts occurrences, so 王子子 gives 2. The carried mask lists each element
    // once, and ElementMaskText prints 木 before 水.
    void favourableCountAndCarriedElements() {
        Fixture f(QStringLiteral("子林安"), 3);
        f.query.favourable = {Element::Water, Element::Wood};
        const BestNamesResult result = f.Run();
        for (const RankedName& name : result.names) {
            const QString given = Utf(name.fullName).mid(1);
            const int expected = int(given.count(QChar(u'子'))) + int(given.count(QChar(u'林')));
            QCOMPARE(name.favourableCount, expected);
            QString carried;
            if (given.contains(QChar(u'林')))
                carried += "木";
            if (given.contains(QChar(u'子')))
                carried += "水";
            QCOMPARE(Utf(ElementMaskText(name.carried)), carried);
        }
        // With equal scores more favourable characters rank first.
        VerifyRanked(result, f.verdicts);
    }

    void threeCharacterNamesAreEveryOrderedPair() {
        // The repeated 子 is dropped, so three distinct characters in two positions give 3 × 3 = 9
        // names, including repeats such as 王子子.
        Fixture f(QStringLiteral("子明安子"), 3);  // a repeated pool character counts once
        const BestNamesResult result = f.Run();
        QCOMPARE(result.candidates, std::size_t(9));
        std::set<QString> names;
        for (const QString& name : FullNames(result))
            names.insert(name);
        QCOMPARE(names, (std::set<QString>{"王子子", "王子明", "王子安", "王明子", "王明明", "王明安", "王安子",
                                           "王安明", "王安安"}));
        QCOMPARE(int(result.names.size()), 9);
        VerifyRanked(result, f.verdicts);
    }

    // For two-character names both restrictions are ignored, so every pool character appears at
    // position 2.
    void elementRestrictions_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("second");  // -1: unrestricted
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("secondCharacters");
        QTest::addColumn<QString>("thirdCharacters");
        // Pool 子 水, 明 水, 林 木, 玉 木, 安 土.
        QTest::newRow("second 木") << 3 << int(Element::Wood) << -1 << "林玉"
                                   << "子明林玉安";
        QTest::newRow("third 水") << 3 << -1 << int(Element::Water) << "子明林玉安"
                                  << "子明";
        QTest::newRow("both") << 3 << int(Element::Earth) << int(Element::Wood) << "安"
                              << "林玉";
        QTest::newRow("no pool character of 金") << 3 << int(Element::Metal) << -1 << ""
                                                 << "";
        QTest::newRow("two characters ignore them") << 2 << int(Element::Wood) << int(Element::Water) << "子明林玉安"
                                                    << "";
    }
    void elementRestrictions() {
        QFETCH(int, length);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, secondCharacters);
        QFETCH(QString, thirdCharacters);
        Fixture f(QStringLiteral("子明林玉安"), length);
        f.query.settings.restrictSecond = second >= 0;
        // Metal is set here but has no effect while the restrict flag is off. The 金 row shows that
        // the element is applied only when the flag is on.
        f.query.settings.secondElement = second >= 0 ? Element(second) : Element::Metal;
        f.query.settings.restrictThird = third >= 0;
        f.query.settings.thirdElement = third >= 0 ? Element(third) : Element::Metal;
        const BestNamesResult result = f.Run();
        QCOMPARE(CharactersAt(result, 2), SetOf(secondCharacters));
        // The expected count is the product of the allowed characters per position. For the "both"
        // row that is 1 × 2 = 2 names; a two-character name has one factor.
        const int thirds = length == 3 ? int(thirdCharacters.size()) : 1;
        QCOMPARE(int(result.names.size()), int(secondCharacters.size()) * thirds);
        if (length == 3)
            QCOMPARE(CharactersAt(result, 3), SetOf(thirdCharacters));
    }

    void boysPoolRestrictedToWoodAtSecond() {
        Fixture f(QString(), 3);
        f.query.pool = PoolOf(Sex::Male);
        f.query.settings.restrictSecond = true;
        f.query.settings.secondElement = Element::Wood;
        f.query.filters.minimumScore = 95;
        const BestNamesResult result = f.Run();
        QVERIFY(!result.names.empty());
        // The restriction and the minimum score do not reduce this count.
        QCOMPARE(result.candidates, std::size_t(252 * 995));  // every character, as flagged names are shown
        for (const RankedName& name : result.names) {
            // The family 王 takes one character, so bytes 2 and 3 are the given name's first
            // character.
            QCOMPARE(core::CharacterElement(*core::Hanzi::FromGbk(name.fullName.substr(2, 2))), Element::Wood);
            QVERIFY(name.score >= 95);
        }
    }

    // The fixed text takes one position and pool characters fill the rest. With 欧阳 and atSecond
    // set, the fixed text replaces 阳, and two pool characters follow it to make four-character
    // names.
    void fixedCharacter_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("atSecond");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("position 3") << "王" << false << "玉" << QStringList{"王子玉", "王林玉"};
        QTest::newRow("position 2") << "王" << true << "玉" << QStringList{"王玉子", "王玉林"};
        QTest::newRow("fixed text outside the pool, two characters long")
            << "王" << true << "宇文" << QStringList{"王宇文子", "王宇文林"};
        // With a two-character family name, position 2 is the family name's second character.
        QTest::newRow("two-character family, position 2")
            << "欧阳" << true << "玉" << QStringList{"欧玉子子", "欧玉子林", "欧玉林子", "欧玉林林"};
        QTest::newRow("two-character family, position 3")
            << "欧阳" << false << "玉" << QStringList{"欧阳玉子", "欧阳玉林"};
    }
    void fixedCharacter() {
        QFETCH(QString, family);
        QFETCH(bool, atSecond);
        QFETCH(QString, fixed);
        QFETCH(QStringList, names);
        Fixture f(QStringLiteral("子林"), 3);
        f.query.familyName = Gbk(family);
        f.query.settings.fixCharacter = true;
        f.query.settings.fixAtSecond = atSecond;
        f.query.settings.fixedText = Gbk(fixed);
        const BestNamesResult result = f.Run();
        QStringList listed = FullNames(result);
        listed.sort();
        names.sort();
        QCOMPARE(listed, names);
        VerifyRanked(result, f.verdicts);
    }

    // Avoided names rule out every pool character that shares a reading with a given character of
    // a listed name. The first character of each listed name is treated as a family name and is
    // not avoided. In the "all filters" row, 林 is avoided outright, 王铭 removes 明, 名 and 铭, and
    // commonOnly removes 琪, leaving 子座.
    void characterFilters_data() {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("avoidedCharacters");
        QTest::addColumn<QString>("avoidedNames");
        QTest::addColumn<bool>("commonOnly");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nothing avoided") << "子明林"
                                         << ""
                                         << "" << false << "子明林";
        QTest::newRow("avoided characters in any text") << "子明林安"
                                                        << "abc明, 安!"
                                                        << "" << false << "子林";
        QTest::newRow("李明 avoids every ming") << "明名铭子林"
                                                << ""
                                                << "李明" << false << "子林";
        QTest::newRow("several elders") << "明名铭子林安"
                                        << ""
                                        << "李明，张子、欧阳安" << false << "林";
        QTest::newRow("family names are not avoided") << "李张子"
                                                      << ""
                                                      << "李明,张华" << false << "李张子";
        // 琪 (0xE7F7) is a level-2 character; 座 (0xD7F9) is the last of level 1.
        QTest::newRow("common only") << "子琪座"
                                     << ""
                                     << "" << true << "子座";
        // 琤 is a GBK character outside GB2312.
        QTest::newRow("common only drops GBK characters") << "子琤"
                                                          << ""
                                                          << "" << true << "子";
        QTest::newRow("GBK characters can be avoided") << "子琤"
                                                       << "琤，"
                                                       << "" << false << "子";
        QTest::newRow("all filters") << "子琪座明名林"
                                     << "林"
                                     << "王铭" << true << "子座";
    }
    void characterFilters() {
        QFETCH(QString, pool);
        QFETCH(QString, avoidedCharacters);
        QFETCH(QString, avoidedNames);
        QFETCH(bool, commonOnly);
        QFETCH(QString, kept);
        // Each row runs at both lengths. At length 3 the third position must hold exactly the kept
        // set as well.
        for (int length : {2, 3}) {
            Fixture f(pool, length);
            f.query.filters.avoidedCharacters = Gbk(avoidedCharacters);
            f.query.filters.avoidedNames = SplitNameList(Gbk(avoidedNames));
            f.query.filters.commonOnly = commonOnly;
            const BestNamesResult result = f.Run();
            QCOMPARE(CharactersAt(result, 2), SetOf(kept));
            if (length == 3)
                QCOMPARE(CharactersAt(result, 3), SetOf(kept));
        }
    }

    void nameListsSplitAtSeparators() {
        // The full-width comma, 、, the semicolon and the ASCII comma all separate names.
        // Surrounding blanks are trimmed and empty pieces are dropped.
        QCOMPARE(SplitNameList(Gbk(" 李明，张华、 欧阳明月;王五,,")),
                 (std::vector<std::string>{Gbk("李明"), Gbk("张华"), Gbk("欧阳明月"), Gbk("王五")}));
        QVERIFY(SplitNameList(Gbk(" ，")).empty());
    }

    void commonCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("common");
        QTest::newRow("first of level 1") << QByteArray("\xB0\xA1") << true;
        QTest::newRow("last of level 1") << QByteArray("\xD7\xF9") << true;
        QTest::newRow("unassigned after it") << QByteArray("\xD7\xFA") << false;
        QTest::newRow("first of level 2") << QByteArray("\xD8\xA1") << false;
        QTest::newRow("symbol area") << QByteArray("\xA1\xA2") << false;
        QTest::newRow("ASCII") << QByteArray("ab") << false;
        QTest::newRow("two characters") << QByteArray("\xB0\xA1\xB0\xA1") << false;
    }
    void commonCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, common);
        const std::optional<core::Hanzi> c = core::Hanzi::FromGbk(bytes.toStdString());
        // A false result comes either from FromGbk returning nothing or from IsCommon returning
        // false. This covers the ASCII and two-character rows.
        QCOMPARE(c && c->IsCommon(), common);
    }

    // The minimum is inclusive. 101 is above the highest score in the pool (100), so nothing is
    // listed.
    void minimumScoreKeepsThatScoreAndAbove_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("88") << 88 << QStringList{"王雨", "王浩", "王子"};
        QTest::newRow("100") << 100 << QStringList{"王雨"};
        QTest::newRow("101") << 101 << QStringList{};
    }
    void minimumScoreKeepsThatScoreAndAbove() {
        QFETCH(int, minimum);
        QFETCH(QStringList, names);
        Fixture f(kPool, 2);
        f.query.filters.minimumScore = minimum;
        const BestNamesResult result = f.Run();
        QCOMPARE(FullNames(result), names);
        // Examined stays at 9, so the minimum score filters names after they are examined rather
        // than shortening the search.
        QCOMPARE(result.examined, std::size_t(9));
    }

    void progressCountsEveryCandidate() {
        Fixture f(QStringLiteral("子明林"), 3);
        std::vector<std::size_t> steps;
        const BestNamesResult result =
            FindBestNames(f.query, f.verdicts, f.cancelled, [&](std::size_t examined, std::size_t candidates) {
                QCOMPARE(candidates, std::size_t(9));
                steps.push_back(examined);
            });
        // Progress is reported once per first given character. Three pool characters each complete
        // three names, giving 3, 6 and 9, while the candidate total stays at 9.
        QCOMPARE(steps, (std::vector<std::size_t>{3, 6, 9}));
        QVERIFY(result.complete);
    }

    void cancellationLeavesARankedPartialResult() {
        Fixture f(kPool, 3);
        // Cancelled after the first given character: its nine names are ranked and kept.
        const BestNamesResult result =
            FindBestNames(f.query, f.verdicts, f.cancelled, [&](std::size_t, std::size_t) { f.cancelled = true; });
        QVERIFY(!result.complete);
        QCOMPARE(result.candidates, std::size_t(81));
        QCOMPARE(result.examined, std::size_t(9));
        QCOMPARE(int(result.names.size()), 9);
        QCOMPARE(CharactersAt(result, 2), SetOf("子"));
        QCOMPARE(CharactersAt(result, 3), SetOf(kPool));
        VerifyRanked(result, f.verdicts);

        // The flag is still set from the callback above.
        const BestNamesResult none = f.Run();  // cancelled before it starts
        QVERIFY(!none.complete);
        QCOMPARE(none.examined, std::size_t(0));
        QVERIFY(none.names.empty());
    }

    void rankIsTheWeightedMeanInTenths_data() {
        QTest::addColumn<QList<int>>("parts");  // numerology favourable meaning sound uniqueness source
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<int>("tenths");
        QTest::newRow("numerology alone") << QList<int>{95, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0} << 950;
        // Weighted sum 95·3 + 50·1 + 100·3 + 85·2 + 100·1 + 0·2 = 905, over a weight total of 12.
        // In tenths that is 9050 / 12 = 754.2, which the test expects as 754.
        QTest::newRow("defaults") << QList<int>{95, 50, 100, 85, 100, 0} << QList<int>{3, 1, 3, 2, 1, 2} << 754;
        // With every weight at zero the rank is 0 rather than a division by zero.
        QTest::newRow("no weight") << QList<int>{95, 50, 100, 85, 100, 0} << QList<int>{0, 0, 0, 0, 0, 0} << 0;
    }
    void rankIsTheWeightedMeanInTenths() {
        QFETCH(QList<int>, parts);
        QFETCH(QList<int>, weights);
        QFETCH(int, tenths);
        const RankParts p{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
        // The seventh weight is passed as 0 and takes no part in these cases.
        const RankWeights w{weights[0], weights[1], weights[2], weights[3], weights[4], weights[5], 0};
        QCOMPARE(RankTenths(p, w), tenths);
    }

    // Names a parent would not give are left out unless asked for, then listed as flagged:
    // a negative character (逝), a joke name (杜子腾 sounds like 肚子疼).
    void flaggedNamesAreLeftOutUnlessShown_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("flaggedName");
        QTest::newRow("negative character") << "王"
                                            << "明逝文"
                                            << "王逝文";
        QTest::newRow("joke name") << "杜"
                                   << "子腾明"
                                   << "杜子腾";
        QTest::newRow("joke name, other tones") << "赵"
                                                << "思远明"
                                                << "赵思远";
    }
    void flaggedNamesAreLeftOutUnlessShown() {
        QFETCH(QString, family);
        QFETCH(QString, pool);
        QFETCH(QString, flaggedName);
        Fixture f(pool, 3);
        f.query.familyName = Gbk(family);
        // The default weights apply here, so flagged names are judged with the full rank rather
        // than numerology alone.
        f.query.weights = {};
        f.query.showFlagged = false;
        QVERIFY(!FullNames(f.Run()).contains(flaggedName));
        f.query.showFlagged = true;
        const BestNamesResult shown = f.Run();
        const auto it = std::find_if(shown.names.begin(), shown.names.end(),
                                     [&](const RankedName& n) { return Utf(n.fullName) == flaggedName; });
        QVERIFY(it != shown.names.end());
        QVERIFY((*it).flagged);
        // The first listed name is either unflagged or this flagged name itself.
        QVERIFY(!shown.names.front().flagged || shown.names.front().fullName == (*it).fullName);
    }

    void sexLeanFiltersThePool() {
        Fixture f(QStringLiteral("婷伟明"), 2);
        f.query.sex = quality::SexLean::Masculine;
        QCOMPARE(CharactersAt(f.Run(), 2), SetOf(QStringLiteral("伟明")));
        f.query.sex = quality::SexLean::Feminine;
        QCOMPARE(CharactersAt(f.Run(), 2), SetOf(QStringLiteral("婷")));  // 明: most bearers are men
        f.query.sex = quality::SexLean::Either;
        QCOMPARE(CharactersAt(f.Run(), 2), SetOf(QStringLiteral("婷伟明")));
    }

    // With the default weights every name carries its parts and the rank they make; the list
    // runs by rank, then by the better meaning and sound.
    void defaultWeightsRankByTheParts() {
        Fixture f(QStringLiteral("子明安玉宇雨林浩一清照思远"), 3);
        f.query.weights = {};
        f.query.showFlagged = false;
        f.query.favourable = {Element::Water};
        const BestNamesResult result = f.Run();
        QVERIFY(result.names.size() > 50);
        for (std::size_t i = 0; i < result.names.size(); ++i) {
            const RankedName& name = result.names[i];
            QCOMPARE(name.rankTenths, RankTenths(name.parts, f.query.weights));
            // The numerology part is the ScoreName score itself.
            QCOMPARE(name.parts.numerology, name.score);
            QVERIFY(!name.flagged);
            if (i == 0)
                continue;
            const RankedName& before = result.names[i - 1];
            QVERIFY(before.rankTenths > name.rankTenths ||
                    (before.rankTenths == name.rankTenths &&
                     before.parts.meaning + before.parts.sound >= name.parts.meaning + name.parts.sound));
        }
        // Raising the sound weight puts a name of better sound first among equals elsewhere.
        f.query.weights = {0, 0, 0, 1, 0, 0, 0};
        const BestNamesResult bySound = f.Run();
        QCOMPARE(bySound.names.front().parts.sound, 100);
        QVERIFY(bySound.names.back().parts.sound < 100);
    }

    // The search judges names from tables prepared once; the readable search judges each name
    // through the quality module. On a sample of the boys' pool with words, sources, popular
    // names, echoes and flagged names they list the same names in the same order.
    // Spread, the first 50 names use no given character more than three times, with or without
    // a limit, and every name of the strict order is still listed.
    void theFirstNamesSpreadOverManyCharacters_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("every name") << 0;
        QTest::newRow("top 60") << 60;
    }
    void theFirstNamesSpreadOverManyCharacters() {
        QFETCH(int, limit);
        Fixture f(QStringLiteral("子明安玉宇雨林浩一清照思远泽轩涵睿博文杰俊宁康乐晨阳嘉佳怡欣悦然逸航辰星瑞琪雅静"),
                  3);
        f.query.weights = {};
        f.query.limit = static_cast<std::size_t>(limit);
        // Both runs use the same query apart from spread, so any difference in order comes from
        // spreading alone.
        const BestNamesResult strict = f.Run();
        f.query.spread = true;
        const BestNamesResult spread = f.Run();
        QCOMPARE(spread.names.size(), strict.names.size());
        std::map<QString, int> uses;
        for (std::size_t i = 0; i < kVarietyBlock; ++i)
            for (QChar c : QString::fromStdString(core::GbkToUtf8(spread.names[i].fullName)).mid(1))
                QVERIFY2(++uses[c] <= int(kCharacterRepeats), qPrintable(QString(c)));
        QVERIFY(FullNames(spread) != FullNames(strict));
        // Spreading keeps the top name and reorders only the names after it.
        QCOMPARE(spread.names[0].fullName, strict.names[0].fullName);
    }

    void aLimitKeepsTheBestNamesOnly() {
        // The boys' pool is turned into text here so that its first 120 characters can form the
        // Fixture's pool.
        const QString boys = Utf(core::GbkOf({PoolOf(Sex::Male).begin(), PoolOf(Sex::Male).end()}));
        Fixture f(boys.left(120), 3);
        const BestNamesResult all = f.Run();
        QVERIFY(all.names.size() > 1000);
        for (const std::size_t limit : {std::size_t{1}, std::size_t{20}, all.names.size() - 1, all.names.size() + 5}) {
            f.query.limit = limit;
            const BestNamesResult best = f.Run();
            QCOMPARE(best.names.size(), std::min(limit, all.names.size()));
            // allowed counts every name that passed the filters, not just those kept. examined is
            // unchanged, so a limit does not shorten the search.
            QCOMPARE(best.allowed, all.names.size());
            QCOMPARE(best.examined, all.examined);
            for (std::size_t i = 0; i < best.names.size(); ++i)
                QCOMPARE(Utf(best.names[i].fullName), Utf(all.names[i].fullName));
        }
    }

    void fastSearchEqualsTheReadableOne_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fixed");  // fixed at the second character; empty: none
        QTest::addColumn<bool>("favourableAndSex");
        QTest::addColumn<bool>("corpus");  // with a whole-corpus source index (CorpusOfPool)
        QTest::newRow("王, three characters") << "王" << 3 << "" << false << false;
        QTest::newRow("王, favourable, boys, flagged shown") << "王" << 3 << "" << true << false;
        QTest::newRow("compound family 欧阳") << "欧阳" << 3 << "" << false << false;
        QTest::newRow("polyphone family 乐, two characters") << "乐" << 2 << "" << true << false;
        QTest::newRow("fixed 子 at the second") << "李" << 3 << "子" << false << false;
        QTest::newRow("family echoed in the pool: 明") << "明" << 3 << "" << false << false;
        QTest::newRow("王, with a corpus source index") << "王" << 3 << "" << false << true;
    }
    void fastSearchEqualsTheReadableOne() {
        QFETCH(QString, family);
        QFETCH(int, length);
        QFETCH(QString, fixed);
        QFETCH(bool, favourableAndSex);
        QFETCH(bool, corpus);
        const QString boys = Utf(core::GbkOf({PoolOf(Sex::Male).begin(), PoolOf(Sex::Male).end()}));
        const QString pool = boys.left(160) + QStringLiteral("子轩浩然思远志强幽兰电策关道激烈伟明杰涛");
        Fixture f(pool, length);
        // The source index is global, so it is cleared at the end of this test to keep it from
        // reaching other tests.
        quality::UseCorpusSources(corpus ? CorpusOfPool(pool) : nullptr);
        f.query.familyName = Gbk(family);
        f.query.weights = {};
        f.query.showFlagged = favourableAndSex;
        if (favourableAndSex) {
            f.query.favourable = {Element::Water, Element::Wood};
            f.query.sex = quality::SexLean::Masculine;
        }
        if (!fixed.isEmpty()) {
            f.query.settings.fixCharacter = true;
            f.query.settings.fixAtSecond = true;
            f.query.settings.fixedText = Gbk(fixed);
        }
        const BestNamesResult fast = f.Run();
        const BestNamesResult readable = FindBestNamesReadable(f.query, f.verdicts);
        QVERIFY(fast.names.size() > 100);
        QCOMPARE(fast.names.size(), readable.names.size());
        const auto some = [&](auto test) { return std::any_of(fast.names.begin(), fast.names.end(), test); };
        QVERIFY(some([](const RankedName& n) { return n.parts.sound < 100; }));
        if (length == 3 && fixed.isEmpty()) {
            // Three-character names with no fixed character are expected to reach a source score
            // of 100 from the compiled-in index.
            QVERIFY(some([](const RankedName& n) { return n.parts.source == 100; }));
        }
        if (corpus) {
            QVERIFY(some([](const RankedName& n) { return n.parts.source == quality::kCorpusSourceScore; }));
        }
        for (std::size_t i = 0; i < fast.names.size(); ++i) {
            const RankedName& a = fast.names[i];
            const RankedName& b = readable.names[i];
            const auto parts = [](const RankedName& n) {
                const RankParts& p = n.parts;
                // Score, rank, every part, the flag and the favourable count must all match
                // between the two searches, not just the names.
                return QList<int>{n.score, n.rankTenths, p.numerology, p.favourable,   p.meaning,
                                  p.sound, p.uniqueness, p.source,     int(n.flagged), n.favourableCount};
            };
            QCOMPARE(Utf(a.fullName), Utf(b.fullName));
            QCOMPARE(parts(a), parts(b));
        }
        quality::UseCorpusSources(nullptr);
    }
};

QTEST_APPLESS_MAIN(BestNamesTest)
#include "best_names_test.moc"
