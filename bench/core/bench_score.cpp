// Scoring throughput: every three-character name from a family name and pairs of
// boys' pool characters, with an in-memory three-talents table of all 125 keys.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"

namespace {

using namespace qiming::core;

ThreeTalentsTable FullVerdictTable() {
    ThreeTalentsTable table;
    const char* verdicts[] = {"吉", "平", "凶"};
    int n = 0;
    for (int h = 0; h < 5; ++h)
        for (int p = 0; p < 5; ++p)
            for (int e = 0; e < 5; ++e)
                table.Set(ElementText(Element(h)) + ElementText(Element(p)) + ElementText(Element(e)),
                          {"", Utf8ToGbk(verdicts[n++ % 3]), ""});
    return table;
}

std::vector<std::string> SampleNames(std::size_t count) {
    const auto pool = MaleNamePool();
    const std::string family = Utf8ToGbk("王");
    std::vector<std::string> names;
    for (std::size_t i = 0; names.size() < count; ++i)
        names.push_back(family + pool[i % pool.size()].Gbk() + pool[(i * 7 + 3) % pool.size()].Gbk());
    return names;
}

void BM_ScoreName(benchmark::State& state) {
    const ThreeTalentsTable table = FullVerdictTable();
    const auto names = SampleNames(100000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScoreName(names[i], table));
        if (++i == names.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreName);

// One lookup per character of the pet-name pool (boys' and girls' characters).
template <auto Lookup>
void BM_Lookup(benchmark::State& state) {
    const auto pool = PetNamePool();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Lookup(pool[i]));
        if (++i == pool.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Lookup<CharacterStrokes>)->Name("BM_CharacterStrokes");
BENCHMARK(BM_Lookup<CharacterElement>)->Name("BM_CharacterElement");

}  // namespace

BENCHMARK_MAIN();
