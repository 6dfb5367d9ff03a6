// The best-names search over the boys' pool for three-character names without any
// restriction (995 x 995 candidates): enumerated, scored with the shipped three-talents
// verdicts, filtered and ranked, on one thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>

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
    query.familyName = core::Utf8ToGbk("王");
    query.pool = generation::PoolOf(generation::Sex::Male);
    query.length = 3;
    return query;
}

void BM_BestNamesBoysThreeCharacters(benchmark::State& state) {
    const core::ThreeTalentsTable& verdicts = ShippedVerdicts();
    const generation::BestNamesQuery query = BoysThreeCharacters();
    const std::atomic<bool> never{false};
    std::size_t listed = 0;
    for (auto _ : state) {
        const generation::BestNamesResult result = generation::FindBestNames(query, verdicts, never);
        listed = result.names.size();
        benchmark::DoNotOptimize(result.names.data());
    }
    state.counters["names"] = static_cast<double>(listed);
}
BENCHMARK(BM_BestNamesBoysThreeCharacters)->Unit(benchmark::kMillisecond);

void BM_BestNamesWithFilters(benchmark::State& state) {
    const core::ThreeTalentsTable& verdicts = ShippedVerdicts();
    generation::BestNamesQuery query = BoysThreeCharacters();
    query.filters.minimumScore = 90;
    query.filters.avoidedCharacters = core::Utf8ToGbk("伟强");
    query.filters.avoidedNames = {core::Utf8ToGbk("李明")};
    query.filters.commonOnly = true;
    query.favourable = {core::Element::Water, core::Element::Fire};
    const std::atomic<bool> never{false};
    std::size_t listed = 0;
    for (auto _ : state) {
        const generation::BestNamesResult result = generation::FindBestNames(query, verdicts, never);
        listed = result.names.size();
        benchmark::DoNotOptimize(result.names.data());
    }
    state.counters["names"] = static_cast<double>(listed);
}
BENCHMARK(BM_BestNamesWithFilters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The database driver is a plug-in, loaded through the application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
