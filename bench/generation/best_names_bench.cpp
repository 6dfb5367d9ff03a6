// The best-names search over the boys' pool for three-character names without any
// restriction (995 x 995 candidates): enumerated, scored with the shipped three-talents
// verdicts, filtered and ranked on one thread, and the first page of names spelled out.
// QIMING_POEMS_DB=FILE adds the whole corpus's source index
// (common/corpus_sources_from_environment.h).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

#include "common/corpus_sources_from_environment.h"
#include "core/text.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"
#include "generation/best_names.h"

namespace {

using namespace qiming;

const core::ThreeTalentsTable& ShippedVerdicts() {
    static const core::ThreeTalentsTable table = [] {
        data::LocalDatabase database;
        database.OpenDatabaseReadOnly(QStringLiteral(QIMING_DATA_DB));
        return data::LoadThreeTalentsTable(database);
    }();
    return table;
}

generation::BestNamesQuery BoysThreeCharacters() {
    generation::BestNamesQuery query;
    query.family = core::HanziIn(core::Utf8ToGbk("王"));
    query.pool = generation::PoolOf(generation::Sex::Male);
    query.length = 3;
    return query;
}

// Rows a page of the list shows at once: spelled out as the list would show them.
constexpr std::size_t kFirstPage = 40;

// Searches `query` once per iteration, spells the first page of names and reports how
// many names it lists.
void RunSearch(benchmark::State& state, const generation::BestNamesQuery& query) {
    const core::ThreeTalentsTable& verdicts = ShippedVerdicts();
    const std::atomic<bool> never{false};
    std::size_t listed = 0;
    for (auto _ : state) {
        const generation::BestNamesResult result = generation::FindBestNames(query, verdicts, never);
        listed = result.names.size();
        for (std::size_t rank = 0; rank < std::min(kFirstPage, listed); ++rank)
            benchmark::DoNotOptimize(result.names[rank]);
    }
    state.counters["names"] = static_cast<double>(listed);
}

void BM_BestNamesBoysThreeCharacters(benchmark::State& state) { RunSearch(state, BoysThreeCharacters()); }
BENCHMARK(BM_BestNamesBoysThreeCharacters)->Unit(benchmark::kMillisecond);

// The command line's `best --top 100`: the rest is ranked against the hundred, never built.
void BM_BestNamesTopHundred(benchmark::State& state) {
    generation::BestNamesQuery query = BoysThreeCharacters();
    query.limit = 100;
    RunSearch(state, query);
}
BENCHMARK(BM_BestNamesTopHundred)->Unit(benchmark::kMillisecond);

void BM_BestNamesWithFilters(benchmark::State& state) {
    generation::BestNamesQuery query = BoysThreeCharacters();
    query.filters.minimumScore = 90;
    const std::vector<core::Hanzi> avoided = core::HanziIn(core::Utf8ToGbk("伟强"));
    query.filters.avoidedCharacters = {avoided.begin(), avoided.end()};
    query.filters.avoidedNames = core::ParseNameList(core::Utf8ToGbk("李明"));
    query.filters.commonOnly = true;
    query.favourable = {core::Element::Water, core::Element::Fire};
    RunSearch(state, query);
}
BENCHMARK(BM_BestNamesWithFilters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The database driver is a plug-in, loaded through the application object.
    QCoreApplication application(argc, argv);
    ReadCorpusSourcesFromEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
