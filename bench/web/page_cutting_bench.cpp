// Cutting repeated pieces out of a fetched page, for a clean GBK page and for one that
// holds a byte sequence GBK cannot decode.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text.h"
#include "core/text_cut.h"
#include "textmatch/regex_matcher.h"

namespace {

std::string PageOfItems(int items, bool withInvalidByte) {
    const std::string item = qiming::core::Utf8ToGbk("<li><font style=\"color:red\">春</font>风拂面暖人心</li>\r\n");
    std::string page = "<html><ul>";
    for (int i = 0; i < items; ++i)
        page += item;
    if (withInvalidByte)
        page += "\xFF";
    return page + "</ul></html>";
}

void CutAllBetweenOnPage(benchmark::State& state) {
    const std::string page = PageOfItems(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(qiming::textmatch::CutAllBetween(page, "<li>", "</li>"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(CutAllBetweenOnPage)->Args({100, 0})->Args({2000, 0})->Args({100, 1})->Args({2000, 1});

void TextBetweenOnPage(benchmark::State& state) {
    const std::string page = PageOfItems(static_cast<int>(state.range(0)), false) + "<end>";
    for (auto _ : state)
        benchmark::DoNotOptimize(qiming::core::TextBetween(page, "</ul>", "<end>"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(TextBetweenOnPage)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
