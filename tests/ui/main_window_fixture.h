#pragma once
// A real main window on a temporary, seeded data folder, with dialogs and the desktop
// recorded instead of shown.
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "app/application.h"
#include "data/data_folder.h"
#include "platform/desktop.h"
#include "ui/main/main_window.h"
#include "ui/common/user_dialogs.h"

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
    }
    MainWindowFixture() : MainWindowFixture([](const QString&) {}) {}
    ~MainWindowFixture() {
        dialogs.answerYes = true;
        program.reset();
    }

    qiming::ui::MainWindow& window() const { return program->Window(); }
};

// The child of the window with that object name; the test stops when there is none.
template <typename T>
T* Child(const qiming::ui::MainWindow& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromUtf8(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

inline QPushButton* GenerateButton(const qiming::ui::MainWindow& window) {
    return Child<QPushButton>(window, "按钮生成");
}
