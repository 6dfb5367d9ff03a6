// The whole corpus's source index behind FindSource: it fills the pairs the compiled-in
// index lacks, the compiled-in hits still win, the loader runs once and on first use, and
// without an index (or with a loader that finds none) only the compiled-in pairs answer.
#include <QtTest>

#include <map>

#include "gbk_test_text.h"
#include "quality/corpus_sources.h"
#include "quality/name_check.h"
#include "quality/name_words.h"
#include "quality/quality_texts.h"
#include "quality/sources.h"

using namespace qiming::quality;

namespace {

std::uint32_t PairOf(std::string_view utf8Pair) {
    const std::vector<qiming::core::Hanzi> pair = qiming::core::HanziIn(G(utf8Pair));
    return static_cast<std::uint32_t>(pair[0].Code()) << 16 | pair[1].Code();
}

SourceHit Find(std::string_view utf8Pair) {
    const std::vector<qiming::core::Hanzi> pair = qiming::core::HanziIn(G(utf8Pair));
    return FindSource(pair[0], pair[1]);
}

// 凌霜 and 霜凌 appear in no line of the four best-known collections; 幽兰 does.
std::shared_ptr<const CorpusSourceIndex> SmallIndex() {
    auto index = std::make_shared<CorpusSourceIndex>();
    const std::uint32_t banyan = index->AddLine("古凌霜霜雪", index->AddPoem("古榕", "乙", "唐"));
    const std::uint32_t orchid = index->AddLine("幽兰生谷中", index->AddPoem("野草", "丙", "明"));
    index->AddPair(PairOf("霜凌"), banyan, false);
    index->AddPair(PairOf("凌霜"), banyan, true);
    index->AddPair(PairOf("幽兰"), orchid, true);
    index->AddPair(PairOf("凌霜"), orchid, false);  // a second row for a pair: the first stays
    index->Finish();
    return index;
}

}  // namespace

class CorpusSourcesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UseCorpusSources(nullptr); }

    void indexFindsItsPairs() {
        const auto index = SmallIndex();
        QCOMPARE(index->PairCount(), std::size_t{3});
        const SourceHit hit = index->Find(PairOf("凌霜"));
        QVERIFY(hit.source != nullptr);
        QCOMPARE(Q(hit.source->line), Q("古凌霜霜雪"));
        QCOMPARE(Q(hit.source->title), Q("古榕"));
        QVERIFY(hit.adjacent);
        QVERIFY(index->Find(PairOf("霜凌")).source != nullptr);
        QVERIFY(!index->Find(PairOf("霜凌")).adjacent);
        QVERIFY(index->Find(PairOf("兰榕")).source == nullptr);
    }

    void lookupsWithAndWithoutTheCorpus_data() {
        QTest::addColumn<bool>("withCorpus");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("line");  // empty: no source
        QTest::newRow("obscure pair, no corpus index") << false << "凌霜"
                                                       << "";
        QTest::newRow("obscure pair from the corpus index") << true << "凌霜"
                                                            << "古凌霜霜雪";
        QTest::newRow("compiled-in pair without the corpus") << false << "幽兰"
                                                             << "COMPILED";
        QTest::newRow("compiled-in pair wins over the corpus") << true << "幽兰"
                                                               << "COMPILED";
        QTest::newRow("pair neither holds") << true << "兰榕"
                                            << "";
    }

    void lookupsWithAndWithoutTheCorpus() {
        QFETCH(bool, withCorpus);
        QFETCH(QString, pair);
        QFETCH(QString, line);
        const PoemSource* compiled = Find(pair.toStdString()).source;  // no corpus index yet
        UseCorpusSources(withCorpus ? CorpusSourceLoader(SmallIndex) : nullptr);
        const SourceHit hit = Find(pair.toStdString());
        if (line.isEmpty()) {
            QVERIFY(hit.source == nullptr);
        } else if (line == QLatin1String("COMPILED")) {
            QVERIFY(compiled != nullptr);
            QCOMPARE(hit.source, compiled);
        } else {
            QVERIFY(hit.source != nullptr);
            QCOMPARE(Q(hit.source->line), line);
        }
    }

    // A line of the best-known collections counts more than one from the rest of the corpus.
    void sourceScores_data() {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("score");
        QTest::newRow("compiled in, side by side") << "幽兰" << 100;
        QTest::newRow("corpus, side by side") << "凌霜" << kCorpusSourceScore;
        QTest::newRow("corpus, further apart") << "霜凌" << 0;
        QTest::newRow("no source") << "兰榕" << 0;
    }

    void sourceScores() {
        QFETCH(QString, pair);
        UseCorpusSources(SmallIndex);
        const PairKind kind = FindPairWord(H(pair.left(1)), H(pair.mid(1, 1))).kind;
        QTEST(SourceScore(Find(pair.toStdString()), kind), "score");
    }

    void nameCheckGivesTheCorpusLine() {
        QVERIFY(CheckName(N("王凌霜")).source == nullptr);
        UseCorpusSources(SmallIndex);
        const NameQuality quality = CheckName(N("王凌霜"));
        QVERIFY(quality.source != nullptr);
        QCOMPARE(Q(quality.source->poet), Q("乙"));
        QCOMPARE(Q(quality.source->dynasty), Q("唐"));
    }

    void sourceTextNamesWhatWasSearched() {
        const auto text = [](std::string_view name) { return Q(SourceDetailText(CheckName(N(name)))); };
        QVERIFY(text("王兰榕").contains(Q("宋词三百首里没有一句")));
        UseCorpusSources(SmallIndex);
        QVERIFY(text("王兰榕").contains(Q("所收诗词里没有一句")));
        QCOMPARE(text("王凌霜"), Q("古凌霜霜雪\n——唐·乙《古榕》"));
    }

    void loaderRunsOnceOnFirstUse() {
        int loads = 0;
        UseCorpusSources([&loads] {
            ++loads;
            return SmallIndex();
        });
        QCOMPARE(loads, 0);
        Find("凌霜");
        Find("霜凌");
        CheckName(N("王凌霜"));
        QCOMPARE(loads, 1);
    }

    void loaderThatFindsNoIndexLeavesTheCompiledOne() {
        UseCorpusSources([] { return std::shared_ptr<const CorpusSourceIndex>(); });
        QVERIFY(Find("凌霜").source == nullptr);
        QVERIFY(Find("幽兰").source != nullptr);
        QVERIFY(CorpusSources() == nullptr);
    }

    // Every pair once, in ascending order, each with the hit FindSource gives.
    void everyPairOnceWithItsLookup() {
        std::size_t compiledOnly = 0;
        ForEachSourcePair([&](const IndexedSourcePair&) { ++compiledOnly; });
        UseCorpusSources(SmallIndex);
        std::map<std::uint32_t, const PoemSource*> seen;
        std::uint32_t last = 0;
        bool ascending = true;
        ForEachSourcePair([&](const IndexedSourcePair& p) {
            const std::uint32_t pair = static_cast<std::uint32_t>(p.first) << 16 | p.second;
            ascending = ascending && (seen.empty() || pair > last);
            last = pair;
            seen.emplace(pair, p.hit.source);
            QCOMPARE(
                p.hit.source,
                FindSource(*qiming::core::Hanzi::FromCode(p.first), *qiming::core::Hanzi::FromCode(p.second)).source);
        });
        QVERIFY(ascending);
        QCOMPARE(seen.size(), compiledOnly + 2);  // 凌霜 and 霜凌; 幽兰 is already compiled in
        QVERIFY(seen.count(PairOf("凌霜")) == 1 && seen.count(PairOf("霜凌")) == 1);
    }
};

QTEST_APPLESS_MAIN(CorpusSourcesTest)
#include "corpus_sources_test.moc"
