/*
 * Tests the homophone checks. SpokenTones turns dictionary tones into spoken ones.
 * HomophoneIndex::Shipped().Find matches runs of a name's syllables against known words.
 * HomophoneScreen is built once from a family's syllables and must answer MayHit for every given
 * name whose full reading gets a hit reaching past the family name. Syllables come either from
 * ParseSyllable on a written reading or from ReadName on a whole name. The screen and the index
 * are therefore compared on the same readings.
 */
#include <QtTest>

#include "core/text.h"
#include "gbk_test_text.h"
#include "quality/homophones.h"
#include "quality/name_reading.h"

using namespace qiming::quality;

namespace {

// Flattens the reading of a whole name into one syllable list, with the family syllables first,
// which is the order Find and the screen test rely on.
std::vector<Syllable> Read(const char* utf8) { return ReadName(N(utf8)).Syllables(); }

// Dereferences ParseFullName's result without a check, so every string passed here must parse as a
// full name.
qiming::core::Name NameOf(const std::string& gbk) { return *qiming::core::ParseFullName(gbk); }

// Characters of many readings, among them the syllables of well-known joke names.
const char* const kGiven =
    "子腾珍香统逸群伟仁耀生津京兵寿岩良心从光琦燕月建剑产丽晶正经用芒钱钟驰霸色图冒峦赖"
    "能耻知德鸟八杰荡女武本蜜谢醉炎轩涵豪明强望渣笨丹思远清照维安邦海翰航浩恒弘宏鸿华辉"
    "家佳嘉坚鉴健江进敬军景钧俊康乐磊力凌亮龙伦茂民鸣楠宁鹏平奇启谦庆全荣榕善绍胜盛世顺"
    "松泰涛天文祥翔新信广贵国宝保标彪彬斌波博才昌超琛辰晨成承诚春达东栋发飞风峰福富刚港";

}  // namespace

class HomophonesTest : public QObject {
    Q_OBJECT
private slots:
    // Rows give the written word, its dictionary reading and the tones once spoken. 一 turns fourth
    // before a second tone and second before a fourth. 不 turns second before a fourth. The first
    // of two third tones turns second. 饭桶 keeps its tones.
    void spokenTones_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QList<int>>("tones");
        QTest::newRow("一 before a second tone") << "一群"
                                                 << "yi1 qun2" << QList<int>{4, 2};
        QTest::newRow("一 before a fourth tone") << "一样"
                                                 << "yi1 yang4" << QList<int>{2, 4};
        QTest::newRow("不 before a fourth tone") << "不要"
                                                 << "bu4 yao4" << QList<int>{2, 4};
        QTest::newRow("two third tones") << "马桶"
                                         << "ma3 tong3" << QList<int>{2, 3};
        QTest::newRow("no change") << "饭桶"
                                   << "fan4 tong3" << QList<int>{4, 3};
    }
    // The reading column is split on spaces into one syllable per character of word.
    void spokenTones() {
        QFETCH(QString, word);
        QFETCH(QString, reading);
        QFETCH(QList<int>, tones);
        std::vector<Syllable> syllables;
        const QStringList parts = reading.split(u' ');
        // keep holds every converted string for the rest of the test, so each ParseSyllable call
        // below reads a string that is still alive when SpokenTones runs.
        std::vector<std::string> keep;
        for (const QString& p : parts)
            keep.push_back(p.toStdString());
        for (const std::string& p : keep)
            syllables.push_back(ParseSyllable(p));
        // SpokenTones is given the written word beside the syllables, since the 一 and 不 rows turn
        // on which character carries the tone.
        const std::vector<int> spoken = SpokenTones(syllables, word.toStdString());
        QCOMPARE(QList<int>(spoken.begin(), spoken.end()), tones);
    }

    void runsOfTheNameAreRead() {
        // 侯子轩: family + first given character sound like 猴子 (neutral tone matches any).
        const auto hits = HomophoneIndex::Shipped().Find(Read("侯子轩"));
        // The first hit starts at syllable 0, the family name, and counts as same-tone.
        QVERIFY(!hits.empty());
        QCOMPARE(QString::fromUtf8(hits.front().word->text), QStringLiteral("猴子"));
        QCOMPARE(hits.front().start, std::size_t(0));
        QVERIFY(hits.front().sameTones);
        // 王维 matches no word, so Find returns an empty list for an ordinary name.
        QVERIFY(HomophoneIndex::Shipped().Find(Read("王维")).empty());
    }

    // The screen of the best-names search never hides a hit the full reading finds.
    void screenNeverHidesAHit() {
        const HomophoneIndex& index = HomophoneIndex::Shipped();
        // Every ordered pair of these characters, repeats included, becomes a two-character given
        // name for each family below.
        const std::vector<std::string> given = qiming::core::SplitGbkCharacters(G(kGiven));
        int hits = 0;
        for (const char* family : {"王", "杜", "史", "朱", "范", "吴", "马", "侯", "欧阳"}) {
            const std::string familyGbk = G(family);
            // Any name with this family serves as the sample, since only its family syllables feed
            // the screen. familyLength is the count of leading syllables that belong to the
            // family, e.g. two for 欧阳.
            const NameReading sample = ReadName(NameOf(familyGbk + given[0] + given[1]));
            const std::vector<Syllable> all = sample.Syllables();
            const std::vector<Syllable> familySyllables(all.begin(), all.begin() + sample.familyLength);
            // Built once per family and then asked about each given name, as the best-names search
            // does.
            const HomophoneScreen screen(index, familySyllables);
            for (const std::string& a : given)
                for (const std::string& b : given) {
                    const std::vector<Syllable> s = ReadName(NameOf(familyGbk + a + b)).Syllables();
                    bool reachesGiven = false;
                    for (const HomophoneHit& hit : index.Find(s))
                        reachesGiven = reachesGiven || hit.start + hit.word->syllables.size() > sample.familyLength;
                    if (reachesGiven) {
                        ++hits;
                        // MayHit gets the first given syllable and a pointer to the second. This
                        // needs s to hold familyLength + 2 syllables, which the two-character
                        // given names ensure.
                        QVERIFY2(screen.MayHit(s[sample.familyLength], &s[sample.familyLength + 1]),
                                 qPrintable(Utf(familyGbk + a + b)));
                    }
                }
        }
        // Guards against a vacuous pass: with too few hits the loop would have checked almost
        // nothing.
        QVERIFY(hits > 20);
    }
};

QTEST_APPLESS_MAIN(HomophonesTest)
#include "homophones_test.moc"
