// The quality check of 10 000 full names (100 family names x 100 given names of two
// characters from the boys' and girls' characters): reading, meaning, sound, homophones,
// popularity and the warning texts, as qiming-cli check computes them. QIMING_POEMS_DB=FILE
// adds the whole corpus's source index (common/corpus_sources_from_environment.h).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "common/corpus_sources_from_environment.h"
#include "core/text.h"
#include "quality/name_check.h"

namespace {

using namespace qiming;

constexpr std::string_view kFamilies =
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢"
    "姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤常温";
constexpr std::string_view kGiven = "子浩宇轩梓涵欣怡思远清照明德文华建国雨桐一诺若汐";

std::vector<core::Name> Names() {
    const std::vector<core::Hanzi> families = core::HanziIn(core::Utf8ToGbk(kFamilies));
    const std::vector<core::Hanzi> given = core::HanziIn(core::Utf8ToGbk(kGiven));
    std::vector<core::Name> names;
    for (std::size_t f = 0; f < 100; ++f)
        for (std::size_t g = 0; g < 100; ++g)
            names.push_back(*core::Name::FromFull(std::vector{families[f % families.size()], given[g % given.size()],
                                                              given[(g / given.size() + f) % given.size()]}));
    return names;
}

void BM_CheckTenThousandNames(benchmark::State& state) {
    const std::vector<core::Name> names = Names();
    quality::CheckName(names.front());  // the tables are built once, before timing
    std::size_t flagged = 0;
    for (auto _ : state) {
        flagged = 0;
        for (const core::Name& name : names)
            flagged += quality::CheckName(name).flagged ? 1 : 0;
    }
    state.counters["names"] = static_cast<double>(names.size());
    state.counters["flagged"] = static_cast<double>(flagged);
}
BENCHMARK(BM_CheckTenThousandNames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ReadCorpusSourcesFromEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
