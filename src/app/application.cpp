#include "app/application.h"

#include "app/naming_mode_pages.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

#include "app/first_frame.h"
#include "app/fun_tools_pages.h"
#include "app/knowledge_pages.h"
#include "app/pet_english_pages.h"
#include "data/data_folder.h"
#include "data/database_repair.h"
#include "data/numerology_texts.h"
#include "platform/desktop.h"
#include "quality/corpus_sources.h"
#include "queryd/corpus_source_reader.h"
#include "queryd/missing_poems.h"
#include "remote/query_url.h"
#include "remote/update_check.h"
#include "ui/clock/clock_tool_window.h"
#include "ui/common/user_dialogs.h"
#include "ui/funtools/fun_tools_page.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_panel.h"
#include "ui/windows/eight_characters_window.h"
#include "ui/windows/report_window.h"

namespace qiming::app {

namespace {
constexpr std::chrono::milliseconds kLongestWaitForFirstFrame{1000};

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

Application::Application(const QString& dataFolder, platform::Desktop& desktop, ui::UserDialogs& dialogs)
    : dataFolder_(dataFolder),
      desktop_(desktop),
      dialogs_(dialogs),
      settings_(dataFolder),
      deploy_(data::ReadDeploySettings(dataFolder)) {
    queryd::UseCorpusSourcesOf(dataFolder_);  // read by FinishStarting or the first name check
    window_ = std::make_unique<ui::MainWindow>(ui::MainWindowServices{
        .settings = settings_,
        .verdicts = verdicts_,
        .deploy = deploy_,
        .desktop = desktop_,
        .dialogs = dialogs_,
    });
    ConnectWindows();
}

void Application::InstallPagesBehindTabs() {
    window_->BuildPagesBehindTabs(database_.IsOpen() ? favourites_.get() : nullptr);
    InstallCombinationAndPoetryPages(*window_, verdicts_, queryService_, deploy_, desktop_, dialogs_);
    InstallPetAndEnglishPages(*window_);
    InstallKnowledgePages(*window_, KnowledgeBaseUrl());
    ui::FunToolsPage* funTools = InstallFunToolsPages(
        *window_, deploy_, verdicts_, {database_.IsOpen() ? &reportTexts_ : nullptr, &verdicts_, &queryService_},
        QUrl(QString::fromStdString(KnowledgeBaseUrl())));
    connect(funTools, &ui::FunToolsPage::clockToolRequested, this, &Application::OpenClockTool);
}

Application::~Application() {
    window_.reset();
    favourites_.reset();
    database_.CloseDatabase();
}

void Application::OpenDatabase() {
    // Favourites and verdicts never depend on the network: the database opens before the
    // pages and the query service. Its messages open over the window.
    const QString path = QDir(dataFolder_).filePath(data::kDatabaseFileName);
    const data::DatabaseOpening opening = data::OpenProgramDatabase(database_, path, QDateTime::currentDateTime());
    if (!opening.notice.isEmpty())
        dialogs_.Inform(window_.get(), QStringLiteral("数据文件"), opening.notice);
    if (!opening.error.isEmpty())
        dialogs_.Fail(window_.get(), QStringLiteral("出错"), opening.error);
    // A folder the program may not write to still lets it read the favourites and texts.
    if (!opening.open)
        database_.OpenDatabaseReadOnly(path);
    QString error;
    verdicts_ = data::LoadThreeTalentsTable(database_, &error);
    if (verdicts_.empty()) {
        // Scores never go without the three talents: the program's own copy stands in.
        dialogs_.Fail(window_.get(), QStringLiteral("数据库错误"),
                      QStringLiteral("无法读取数据文件中的三才配置表（%1），评分使用程序自带的三才配置。")
                          .arg(error.isEmpty() ? database_.EngineError() : error));
        verdicts_ = data::CompiledThreeTalentsTable();
    }
    if (database_.IsOpen())
        favourites_ = std::make_unique<data::FavouritesStore>(database_);
}

void Application::ConnectWindows() {
    ui::MainWindow* window = window_.get();
    connect(window, &ui::MainWindow::reportRequested, this, [this, window](const QString& request, bool modal) {
        if (!reportWindow_.Current() && !window->AcceptBirthMoment())
            return;
        reportWindow_.Open([&] {
            const core::NumerologyTexts* texts = database_.IsOpen() ? &reportTexts_ : nullptr;
            auto* report = new ui::ReportWindow(request, window->Settings().ReadBirthFields(), texts, window);
            report->setModal(modal);
            if (const QString reason = reportTexts_.TakeEngineError(); !reason.isEmpty())
                window->ShowDatabaseFailure(reason);
            return report;
        });
    });
    connect(window, &ui::MainWindow::eightCharactersRequested, this, [this, window] {
        if (!eightCharactersWindow_.Current() && !window->AcceptBirthMoment())
            return;
        eightCharactersWindow_.Open(
            [window] { return new ui::EightCharactersWindow(window->Settings().ReadBirthFields(), window); });
    });
    connect(window, &ui::MainWindow::updateCheckRequested, this, &Application::CheckForUpdate);
}

void Application::ConnectQueryService() {
    queryService_.SetQueryKeyList(deploy_.keyList.toStdString());
    endpoint_ = queryd::ResolveServiceEndpoint(dataFolder_, deploy_);
    auto done = [this](bool connected) {
        if (!connected)
            dialogs_.Fail(window_.get(), QStringLiteral("提示"), QStringLiteral("网络连接失败，请检查网络是否链接"));
    };
    if (endpoint_.baseAddress.empty()) {
        // The program's own service did not start: no network failed, the poems are missing.
        if (const auto missing = queryd::FindMissingPoems(dataFolder_))
            dialogs_.Fail(window_.get(), QStringLiteral("提示"), queryd::MissingPoemsText(*missing));
        else
            done(false);
        return;
    }
    queryService_.ConnectQueryService(endpoint_.baseAddress, remote::kQueryScriptName, this, done);
}

void Application::CheckForUpdate() {
    if (deploy_.remoteHost.trimmed().isEmpty()) {
        dialogs_.Inform(window_.get(), Text(remote::kUpdateCaption), Text(remote::kUpdatesNotChecked));
        return;
    }
    queryService_.QueryFirstValue("sys", "zhuangtai", "gongneng='gonggao3'", {}, this,
                                  [this](const std::string& latest) {
                                      const QString caption = Text(remote::kUpdateCaption);
                                      switch (remote::CheckForUpdate(latest)) {
                                          case remote::UpdateAction::Nothing: return;
                                          case remote::UpdateAction::ReportUnreachable:
                                              dialogs_.Inform(window_.get(), caption, Text(remote::kUpdateUnreachable));
                                              return;
                                          case remote::UpdateAction::AskToUpdate:
                                              if (dialogs_.Ask(window_.get(), caption, Text(remote::kUpdateQuestion)))
                                                  DownloadUpdate();
                                              return;
                                      }
                                  });
}

void Application::DownloadUpdate() {
    queryService_.QueryFirstValue(
        "sys", "zhuangtai", "gongneng='gonggao4'", {}, this, [this](const std::string& address) {
            if (remote::DownloadAfterYes(address) == remote::DownloadAction::OpenAddressAndQuit &&
                desktop_.OpenAddress(QString::fromStdString(address))) {
                emit quitRequested();
                return;
            }
            dialogs_.Inform(window_.get(), Text(remote::kUpdateCaption), Text(remote::kUpdateUnreachable));
        });
}

void Application::Show() {
    window_->show();
    AfterFirstFrame(*window_->windowHandle(), *this, [this] { FinishStarting(); });
    // A window started minimised may not be exposed for a long time.
    QTimer::singleShot(kLongestWaitForFirstFrame, this, &Application::FinishStarting);
}

void Application::FinishStarting() {
    if (started_)
        return;
    started_ = true;
    OpenDatabase();
    knowledge_ = wiring::ResolveKnowledgeSite(deploy_);
    InstallPagesBehindTabs();
    ConnectQueryService();
    // The whole corpus's source index is read off the window's thread, so that the report
    // window and 查看出处, which check a name on it, seldom have to wait for it.
    (void)QtConcurrent::run([] { quality::CorpusSources(); });
}

ui::ClockToolWindow* Application::OpenClockTool() {
    return ui::OpenClockTool({clock_, systemTime_, power_, dialogs_}, window_.get());
}

}  // namespace qiming::app
