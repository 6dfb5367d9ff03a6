#pragma once
// A real main window on a temporary, seeded data folder, with dialogs and the desktop
// recorded instead of shown.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "app/application.h"
#include "child_widget.h"
#include "data/data_folder.h"
#include "platform/desktop.h"
#include "ui/common/entry_list_model.h"
#include "ui/common/user_dialogs.h"
#include "ui/main/generator_runner.h"
#include "ui/main/main_window.h"
#include "ui/main/results_page.h"

struct MainWindowFixture {
    QTemporaryDir folder;
    qiming::platform::RecordingDesktop desktop;
    qiming::ui::RecordingDialogs dialogs;
    std::unique_ptr<qiming::app::Application> program;

    // `prepare` may edit the seeded data folder before the program starts.
    template <typename Prepare>
    explicit MainWindowFixture(Prepare prepare) {
        qiming::data::PrepareDataFolder(folder.path());
        prepare(folder.path());
        program = std::make_unique<qiming::app::Application>(folder.path(), desktop, dialogs);
        program->Show();
        program->FinishStarting();  // what the first frame sets off, without waiting for it
    }
    MainWindowFixture() : MainWindowFixture([](const QString&) {}) {}
    ~MainWindowFixture() {
        dialogs.answerYes = true;
        program.reset();
    }

    qiming::ui::MainWindow& window() const { return program->Window(); }
};

inline QPushButton* GenerateButton(const qiming::ui::MainWindow& window) {
    return Child<QPushButton>(window, "按钮生成");
}

// Fires the running generator's timer until its list holds `count` names (a tick may drop
// its candidate) instead of waiting 30 ms a tick; false when no run is going or the names
// never come.
inline bool StepGeneratorUntil(qiming::ui::MainWindow& window, int count) {
    using qiming::generation::Sex;
    const qiming::ui::GeneratorRunner& runner = window.Runner();
    QTimer* running = nullptr;
    for (Sex sex : {Sex::Male, Sex::Female})
        for (int length : {2, 3})
            if (runner.IsRunning(sex, length))
                running = runner.TimerFor(sex, length);
    const qiming::ui::EntryListModel& results = window.Results().Results();
    for (int tick = 0; running && results.rowCount() < count && tick < 100000; ++tick)
        QMetaObject::invokeMethod(running, "timeout");
    return results.rowCount() >= count;
}
