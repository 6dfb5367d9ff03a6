// Converting every covered day (1900-01-31 .. 2100-12-31) to its lunar date
// and four pillars at noon. The first run includes computing the new moons
// and solar terms of every year; later runs use the memoised years.
#include <benchmark/benchmark.h>

#include "calendar/calendar_facility.h"

namespace {

using namespace qiming::calendar;

void ConvertEveryDay(benchmark::State& state) {
    const DayNumber first = DayNumberOf(kFirstCoveredDate);
    const DayNumber last = DayNumberOf(kLastCoveredDate);
    for (auto _ : state) {
        for (DayNumber day = first; day <= last; ++day) {
            const CivilDate date = CivilDateOf(day);
            benchmark::DoNotOptimize(LunarDateOf(date));
            benchmark::DoNotOptimize(FourPillarsOf({date, 12, 0, 0}));
        }
    }
    state.counters["days"] = static_cast<double>(last - first + 1);
}

}  // namespace

BENCHMARK(ConvertEveryDay)->Name("EveryDay/FirstRunWithEphemeris")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertEveryDay)->Name("EveryDay/Memoised")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
