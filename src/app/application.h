#pragma once
// One run of the program: the data folder, the settings file, the local database, the
// main window and its secondary windows, wired together in the start-up order.
#include <QObject>
#include <QString>

#include <memory>

#include "calendar/clock.h"
#include "core/three_talents.h"
#include "data/deploy_settings.h"
#include "data/favourites_store.h"
#include "data/local_database.h"
#include "data/report_texts.h"
#include "data/settings_file.h"
#include "platform/power_control.h"
#include "platform/system_time.h"
#include "queryd/service_endpoint.h"
#include "remote/query_service.h"
#include "ui/common/single_window.h"
#include "wiring/knowledge_endpoint.h"

namespace qiming::platform {
class Desktop;
}

namespace qiming::ui {
class ClockToolWindow;
class MainWindow;
class UserDialogs;
}  // namespace qiming::ui

namespace qiming::app {

class Application : public QObject {
    Q_OBJECT
public:
    // Reads the settings of the data folder `dataFolder` (seeded when needed) and builds the
    // main window; `desktop` and `dialogs` must outlive the application.
    Application(const QString& dataFolder, platform::Desktop& desktop, ui::UserDialogs& dialogs);
    ~Application() override;

    ui::MainWindow& Window() const { return *window_; }
    // The local database, open once the program has finished starting.
    data::LocalDatabase& Database() { return database_; }
    const QString& DataFolder() const { return dataFolder_; }
    // Shows the window; once it has drawn its first frame, finishes starting.
    void Show();
    // Opens the local database, builds the pages behind the other tabs, starts the knowledge
    // site and connects to the query service (embedded unless deploy.ini names one). Runs
    // once; Show() calls it after the first frame so that nothing the first page does not
    // need delays the window.
    void FinishStarting();
    remote::QueryService& QueryService() { return queryService_; }
    // A new "农历时钟工具" window over the main window, on the real clock and power.
    ui::ClockToolWindow* OpenClockTool();
    // "http://HOST[:PORT]" of the knowledge site: deploy.ini's host, else the site served
    // by the program itself; the pages' paths are appended to it. Empty when neither is available.
    const std::string& KnowledgeBaseUrl() const { return knowledge_.baseUrl; }
    // The knowledge site served by the program; null when deploy.ini names a host.
    const knowledge::KnowledgeSite* EmbeddedKnowledgeSite() const { return knowledge_.embedded.get(); }

signals:
    // The program must end at once (the update check opened the download address).
    void quitRequested();

private:
    void OpenDatabase();
    void ConnectWindows();
    void InstallPagesBehindTabs();
    void ConnectQueryService();
    void CheckForUpdate();
    void DownloadUpdate();

    QString dataFolder_;
    platform::Desktop& desktop_;
    ui::UserDialogs& dialogs_;
    data::SettingsFile settings_;
    data::LocalDatabase database_;
    data::DatabaseNumerologyTexts reportTexts_{database_};
    core::ThreeTalentsTable verdicts_;
    std::unique_ptr<data::FavouritesStore> favourites_;
    data::DeploySettings deploy_;
    wiring::KnowledgeEndpoint knowledge_;
    remote::QueryService queryService_;
    bool started_ = false;
    queryd::ServiceEndpoint endpoint_;
    calendar::SystemClock clock_;
    platform::SystemClockSetter systemTime_;
    platform::SystemPowerControl power_;
    std::unique_ptr<ui::MainWindow> window_;
    ui::SingleWindow reportWindow_;
    ui::SingleWindow eightCharactersWindow_;
};

}  // namespace qiming::app
