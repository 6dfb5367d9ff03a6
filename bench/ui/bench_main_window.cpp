// The main window: time from start to a visible window (built-in query service included),
// and the cost of scrolling the result list by a page when it holds 100 000 rows.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_ui
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/application.h"
#include "data/data_folder.h"
#include "platform/desktop.h"
#include "ui/common/entry_list_model.h"
#include "ui/common/user_dialogs.h"
#include "ui/main/main_window.h"

namespace {

using namespace qiming;

void BM_StartToVisibleWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString dataFolder = data::PrepareDataFolder(folder.path());
    platform::RecordingDesktop desktop;
    ui::RecordingDialogs dialogs;
    for (auto _ : state) {
        app::Application program(dataFolder, desktop, dialogs);
        program.Show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(program.Window().isVisible());
        state.PauseTiming();
        dialogs.answerYes = true;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToVisibleWindow)->Unit(benchmark::kMillisecond);

void BM_ScrollResultListByAPage(benchmark::State& state) {
    ui::EntryListModel model;
    std::vector<QString> entries;
    for (int i = 0; i < 100000; ++i)
        entries.push_back(QStringLiteral("王子轩【%1分】").arg(50 + i % 50, 3));
    model.AppendRows(std::move(entries));
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(400, 600);
    view.show();
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue((bar->value() + bar->pageStep()) % bar->maximum());
        view.viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollResultListByAPage)->Unit(benchmark::kMicrosecond);

}  // namespace
