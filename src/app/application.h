#pragma once
// One run of the program: the data folder, the settings file, the local database, the
// main window and its secondary windows, wired together in the start-up order.
#include <QObject>
#include <QString>

#include <memory>

#include "core/three_talents.h"
#include "data/deploy_settings.h"
#include "data/favourites_store.h"
#include "data/local_database.h"
#include "data/report_texts.h"
#include "data/settings_file.h"

namespace qiming::platform {
class Desktop;
}

namespace qiming::ui {
class MainWindow;
class UserDialogs;
}  // namespace qiming::ui

namespace qiming::app {

class Application : public QObject {
    Q_OBJECT
public:
    // Opens the data folder `dataFolder` (seeded when needed) and builds the main window;
    // `desktop` and `dialogs` must outlive the application.
    Application(const QString& dataFolder, platform::Desktop& desktop, ui::UserDialogs& dialogs);
    ~Application() override;

    ui::MainWindow& Window() const { return *window_; }
    data::LocalDatabase& Database() { return database_; }
    const QString& DataFolder() const { return dataFolder_; }
    // Shows the welcome page and the window.
    void Show();

private:
    void OpenDatabase();
    void ConnectWindows();

    QString dataFolder_;
    platform::Desktop& desktop_;
    ui::UserDialogs& dialogs_;
    data::SettingsFile settings_;
    data::LocalDatabase database_;
    data::DatabaseNumerologyTexts reportTexts_{database_};
    core::ThreeTalentsTable verdicts_;
    std::unique_ptr<data::FavouritesStore> favourites_;
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace qiming::app
