#include "app/application.h"

#include <QDir>

#include "data/data_folder.h"
#include "data/numerology_texts.h"
#include "platform/desktop.h"
#include "ui/clock/clock_tool_window.h"
#include "ui/eight_characters_window.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/settings_panel.h"
#include "ui/user_dialogs.h"

namespace qiming::app {

Application::Application(const QString& dataFolder, platform::Desktop& desktop, ui::UserDialogs& dialogs)
    : dataFolder_(dataFolder), desktop_(desktop), dialogs_(dialogs), settings_(dataFolder) {
    OpenDatabase();
    window_ = std::make_unique<ui::MainWindow>(ui::MainWindowServices{
        .settings = settings_,
        .favourites = database_.IsOpen() ? favourites_.get() : nullptr,
        .verdicts = verdicts_,
        .deploy = data::ReadDeploySettings(dataFolder_),
        .desktop = desktop_,
        .dialogs = dialogs_,
    });
    ConnectWindows();
}

Application::~Application() {
    window_.reset();
    favourites_.reset();
    database_.CloseDatabase();
}

void Application::OpenDatabase() {
    // Favourites and verdicts never depend on the network: the database opens first.
    if (!database_.OpenDatabase(QDir(dataFolder_).filePath(data::kDatabaseFileName))) {
        dialogs_.Fail(nullptr, QStringLiteral("出错"), database_.EngineError());
        return;
    }
    verdicts_ = data::LoadThreeTalentsTable(database_);
    favourites_ = std::make_unique<data::FavouritesStore>(database_);
}

void Application::ConnectWindows() {
    ui::MainWindow* window = window_.get();
    connect(window, &ui::MainWindow::reportRequested, this, [this, window](const QString& request, bool modal) {
        const calendar::NumerologyTexts* texts = database_.IsOpen() ? &reportTexts_ : nullptr;
        auto* report = new ui::ReportWindow(request, window->Settings().ReadBirthFields(), texts, window);
        report->setModal(modal);
        report->show();
    });
    connect(window, &ui::MainWindow::eightCharactersRequested, this, [window] {
        (new ui::EightCharactersWindow(window->Settings().ReadBirthFields(), window))->show();
    });
}

void Application::Show() { window_->show(); }

ui::ClockToolWindow* Application::OpenClockTool() {
    return ui::OpenClockTool({clock_, systemTime_, power_, dialogs_}, window_.get());
}

}  // namespace qiming::app
