// Combination mode at its largest: 1 000 characters give 1 000 000 names, listed by the
// worker into the page's table in batches while the window's event loop runs. Reports the
// time until the last row is in the list and the peak resident memory of the process, and
// the time a click on a column title takes to sort the million rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTableView>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "core/three_talents.h"
#include "generation/paired_names.h"
#include "ui/main/name_list_panel.h"
#include "ui/main/name_table_model.h"

namespace {

// The first `count` characters of GB2312 level 1 (rows 0xB0 onwards).
std::vector<std::string> Characters(int count) {
    std::vector<std::string> characters;
    for (int lead = 0xB0; lead <= 0xD7 && static_cast<int>(characters.size()) < count; ++lead)
        for (int trail = 0xA1; trail <= 0xFE && static_cast<int>(characters.size()) < count; ++trail)
            characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    return characters;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_CombinationListOfAMillionRows(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    const qiming::core::ThreeTalentsTable verdicts;
    qiming::ui::NameListPanel panel(verdicts, QStringLiteral("组合模式_超级列表框"), QStringLiteral("进度条组合模式"),
                                    Qt::Horizontal);
    panel.resize(800, 600);
    panel.show();
    const std::string family = "\xCD\xF5";  // 王
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&panel, &qiming::ui::NameListPanel::filled, &loop, &QEventLoop::quit);
        panel.Fill(qiming::generation::PairedNames(family, Characters(characters)));
        loop.exec();
        benchmark::DoNotOptimize(panel.Model().rowCount());
    }
    state.counters["rows"] = panel.Model().rowCount();
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_CombinationListOfAMillionRows)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A click on a column title of the full list: the million rows sorted by that column
// (0 序号 … 7 评分), from the order they were listed in.
void BM_SortAMillionRowsByColumn(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    const qiming::core::ThreeTalentsTable verdicts;
    const qiming::generation::PairedNames pairs("\xCD\xF5", Characters(1000));  // 王
    std::vector<std::string> names;
    names.reserve(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k)
        names.push_back(pairs[k]);
    for (auto _ : state) {
        state.PauseTiming();
        qiming::ui::NameTableModel model(verdicts);
        model.AppendNames(names);
        state.ResumeTiming();
        model.sort(column, Qt::AscendingOrder);
        benchmark::DoNotOptimize(model.NameAt(0));
    }
    state.counters["rows"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SortAMillionRowsByColumn)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
