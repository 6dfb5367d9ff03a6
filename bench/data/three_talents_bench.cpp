// Three-talents verdicts for scoring: one database query per name against the copy
// loaded once, and the cost of loading that copy.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/five_grids.h"
#include "core/text.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"

namespace {

using namespace qiming;

const std::string& SampleName() {
    static const std::string name = core::Utf8ToGbk("王子轩");
    return name;
}

data::LocalDatabase& ShippedDatabase() {
    static data::LocalDatabase database;
    if (!database.IsOpen())
        database.OpenDatabaseReadOnly(QStringLiteral(QIMING_DATA_DB));
    return database;
}

void BM_LookupThreeTalentsQuery(benchmark::State& state) {
    const std::string key = core::ThreeTalentsKey(core::ComputeFiveGrids(SampleName()));
    for (auto _ : state)
        benchmark::DoNotOptimize(data::LookupThreeTalents(ShippedDatabase(), key));
}
BENCHMARK(BM_LookupThreeTalentsQuery);

void BM_ScoreNameWithLoadedTable(benchmark::State& state) {
    const core::ThreeTalentsTable table = data::LoadThreeTalentsTable(ShippedDatabase());
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ScoreName(SampleName(), table));
}
BENCHMARK(BM_ScoreNameWithLoadedTable);

void BM_LoadThreeTalentsTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(data::LoadThreeTalentsTable(ShippedDatabase()));
}
BENCHMARK(BM_LoadThreeTalentsTable);

}  // namespace

int main(int argc, char** argv) {
    // The database driver is a plug-in, loaded through the application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
