/*
 * Builds the main window: a settings panel above the page tabs, a toolbar, a shared right-click
 * menu for name lists, and a tray icon. Apart from the welcome page, tabs start as blank
 * placeholders. BuildPagesBehindTabs later swaps in the results, score, favourites and best-names
 * pages through InstallPage and creates the GeneratorRunner, and handlers that touch those pages
 * rely on it having run. Saved inputs are restored from the settings store, and panel signals
 * write each edit back. Generate presses go to the current page's GeneratingPage role. Closing
 * asks once for confirmation and stops the generator, and minimising hides the window to the tray
 * when a tray exists.
 */
#include "ui/main/main_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "calendar/calendar_facility.h"
#include "core/five_grids.h"
#include "core/name.h"
#include "core/text.h"
#include "data/favourites_store.h"
#include "data/settings_file.h"
#include "generation/best_names.h"
#include "generation/family_name.h"
#include "generation/score_label.h"
#include "generation/text_export.h"
#include "platform/desktop.h"
#include "qtgbk/gbk_qstring.h"
#include "quality/quality_texts.h"
#include "report/birth_moment.h"
#include "ui/common/app_icons.h"
#include "ui/common/chinese_texts.h"
#include "ui/common/page_roles.h"
#include "ui/common/user_dialogs.h"
#include "ui/main/generator_runner.h"
#include "ui/main/results_page.h"
#include "ui/main/settings_panel.h"
#include "ui/main/simple_pages.h"
#include "ui/naming/best_names_page.h"
#include "ui/naming/favourites_page.h"
#include "ui/windows/contact_window.h"

namespace qiming::ui {

namespace {

const QString kWindowCaption = QStringLiteral("瑞禾清嘉起名软件 V2014.1    ");
const QString kProgramName = QStringLiteral("瑞禾清嘉起名软件");

// Each toolbar action uses a glyph icon drawn in `colour`, with `label` below it and `tip` as its
// tooltip.
struct ToolbarLook {
    const char* glyph;
    const char* label;
    const char* tip;
    QColor colour;
};

// The thirteen toolbar buttons in order.
const ToolbarLook kToolbarLooks[] = {
    {"取", "取名", "宝宝取名", QColor(192, 32, 48)},     {"测", "测名", "生辰八字测名", QColor(214, 96, 0)},
    {"评", "评分", "名字评分", QColor(0, 120, 200)},     {"藏", "自选", "自选列表", QColor(160, 60, 160)},
    {"知", "知识", "取名知识", QColor(0, 140, 120)},     {"趣", "工具", "趣味工具", QColor(230, 140, 0)},
    {"组", "组合", "组合模式", QColor(60, 120, 60)},     {"诗", "诗词", "诗词模式", QColor(120, 80, 40)},
    {"英", "英文名", "取英文名", QColor(40, 90, 170)},   {"小", "小名", "取小名", QColor(220, 80, 120)},
    {"辰", "八字", "生辰八字分析", QColor(150, 40, 40)}, {"联", "联系", "联系我们", QColor(90, 90, 90)},
    {"家", "主页", "访问主页", QColor(20, 100, 180)},
};

// Indexed by page number; the k…Page constants are positions in this array and in the tab widget.
const char* const kPageCaptions[kPageCount] = {"宝宝取名", "生辰八字", "组合模式", "名字评分", "自选列表", "取名知识",
                                               "趣味工具", "取英文名", "诗词模式", "取小名",   "介绍",     "优选名字"};

}  // namespace

// The birth and family-name connections are made before RestoreInputs, so any change signals the
// panel emits while restoring go to the settings store. requestFieldChanged is connected only
// after RestoreInputs.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(ProgramIcon());
    resize(887, 655);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    settingsPanel_ = new SettingsPanel(central);
    pages_ = new QTabWidget(central);
    pages_->setObjectName(QStringLiteral("高级选择夹1"));
    layout->addWidget(settingsPanel_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);

    BuildTabs();
    // The smallest size at which every page shows its controls unclipped and its lists at
    // least eight rows, in character widths of the window's font so it grows with the font.
    const int em = fontMetrics().horizontalAdvance(QChar(0x5B57));
    // expandedTo lets the layout's own hint win when it is larger. For example, with a 12 px
    // character width the floor is 744×528.
    setMinimumSize(QSize(62 * em, 44 * em).expandedTo(minimumSizeHint()));
    BuildToolbar();
    BuildResultMenu();
    BuildTray();

    connect(settingsPanel_, &SettingsPanel::familyNameChanged, this,
            [this](const QString& name) { services_.settings.WriteFamilyName(name); });
    connect(settingsPanel_, &SettingsPanel::birthFieldChanged, this, [this](const QString& key, const QString& text) {
        services_.settings.Write(data::kBirthDateSection, key, text);
    });
    connect(settingsPanel_, &SettingsPanel::birthFieldRefused, this,
            [this](const QString& message) { services_.dialogs.Fail(this, QStringLiteral("提示"), message); });
    RestoreInputs();
    connect(settingsPanel_, &SettingsPanel::requestFieldChanged, this, [this](const QString& key, const QString& text) {
        services_.settings.Write(data::kRequestSection, key, text);
    });
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::OnPageChanged);
    // This call comes after the currentChanged connection, but OnPageChanged returns early until
    // runner_ exists.
    pages_->setCurrentIndex(kWelcomePage);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildTabs() {
    for (int page = 0; page < kPageCount; ++page) {
        // Every page except the welcome page starts as a blank placeholder. It is named by its
        // index, the same name InstallPage gives the real page.
        QWidget* widget = page == kWelcomePage ? new WelcomePage(pages_) : new QWidget(pages_);
        widget->setObjectName(QStringLiteral("页面%1").arg(page));
        pages_->addTab(widget, QString::fromUtf8(kPageCaptions[page]));
    }
}

void MainWindow::BuildPagesBehindTabs(data::FavouritesStore* favourites) {
    // runner_ is created only here, so it marks that the pages are already built; a second call
    // changes nothing.
    if (runner_)
        return;
    resultsPage_ = new ResultsPage(services_.dialogs, pages_);
    scorePage_ = new ScorePage(pages_);
    favouritesPage_ = new FavouritesPage(favourites, services_.verdicts, pages_);
    // BestNamesPage receives the settings panel and favourites page, so it must be built after
    // favouritesPage_.
    bestNamesPage_ =
        new BestNamesPage({services_.verdicts, *settingsPanel_, *favouritesPage_, services_.dialogs}, pages_);
    InstallPage(kNamingPage, resultsPage_);
    InstallPage(kScorePage, scorePage_);
    InstallPage(kFavouritesPage, favouritesPage_);
    InstallPage(kBestNamesPage, bestNamesPage_);
    connect(resultsPage_, &ResultsPage::reportRequested, this, &MainWindow::reportRequested);
    connect(resultsPage_, &ResultsPage::generateRequested, this, &MainWindow::RequestMainGeneration);
    connect(favouritesPage_, &FavouritesPage::reportRequested, this, &MainWindow::reportRequested);
    connect(favouritesPage_, &FavouritesPage::databaseFailed, this, &MainWindow::ShowDatabaseFailure);
    connect(favouritesPage_, &FavouritesPage::sourceRequested, this, &MainWindow::ShowSourceOf);
    connect(bestNamesPage_, &BestNamesPage::reportRequested, this, &MainWindow::reportRequested);
    connect(scorePage_->ScoreButton(), &QPushButton::clicked, this, &MainWindow::OnScoreButton);
    connect(bestNamesPage_->StartButton(), &QPushButton::clicked, this, &MainWindow::OnBestNames);
    // Both lists open the same menu, and its items act on whatever page is current.
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(resultsPage_->ResultList()),
                                    static_cast<QAbstractItemView*>(bestNamesPage_->View())})
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& pos) { ShowNameMenu(list, pos); });

    // Ticks read currentFamilyName_, not the box. A name typed during a run reaches the generator
    // only when RequestMainGeneration copies it at an idle or paused press.
    runner_ = new GeneratorRunner(
        services_.verdicts, resultsPage_->Results(), [this] { return currentFamilyName_; },
        [this] { return settingsPanel_->ReadGenerationSettings(); }, this);
    connect(runner_, &GeneratorRunner::stateChanged, this, &MainWindow::ShowGenerateCaption);
    connect(settingsPanel_->GenerateButton(), &QPushButton::clicked, this, &MainWindow::OnGenerate);
    connect(settingsPanel_->StopButton(), &QPushButton::clicked, this, &MainWindow::OnStop);
    connect(settingsPanel_->ExportButton(), &QPushButton::clicked, this, &MainWindow::OnExport);
    // Called directly because InstallPage blocked the tab signals, and earlier page changes
    // returned before runner_ existed.
    OnPageChanged();
}

void MainWindow::BuildToolbar() {
    auto* toolbar = addToolBar(QStringLiteral("工具条"));
    toolbar->setObjectName(QStringLiteral("工具条1"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(28, 28));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Action numbers start at Naming and rise with each entry, so kToolbarLooks must follow the
    // ToolbarButton order.
    int number = static_cast<int>(ToolbarButton::Naming);
    for (const auto& look : kToolbarLooks) {
        QAction* action =
            toolbar->addAction(GlyphIcon(QString::fromUtf8(look.glyph), look.colour), QString::fromUtf8(look.label));
        action->setObjectName(QStringLiteral("工具按钮%1").arg(number));
        action->setToolTip(QString::fromUtf8(look.tip));
        const auto button = static_cast<ToolbarButton>(number++);
        connect(action, &QAction::triggered, this, [this, button] { TriggerToolbar(button); });
    }
}

template <typename Role>
Role* MainWindow::CurrentPageAs() const {
    // Returns null when the current page lacks the role; every caller checks for that.
    return dynamic_cast<Role*>(pages_->currentWidget());
}

void MainWindow::BuildResultMenu() {
    resultMenu_ = new QMenu(this);
    resultMenu_->setObjectName(QStringLiteral("右键菜单"));
    // Each item acts on the current page, whichever list was clicked.
    auto onPage = [this](void (NameMenuPage::*handler)()) {
        return [this, handler] {
            if (auto* page = CurrentPageAs<NameMenuPage>())
                (page->*handler)();
        };
    };
    connect(resultMenu_->addAction(QStringLiteral("名字评分")), &QAction::triggered, this,
            onPage(&NameMenuPage::ReportOnSelected));
    connect(resultMenu_->addAction(QStringLiteral("复制此名")), &QAction::triggered, this,
            onPage(&NameMenuPage::CopySelected));
    connect(resultMenu_->addAction(QStringLiteral("加入列表")), &QAction::triggered, this,
            onPage(&NameMenuPage::AddSelectedToList));
    // The main list has no other way into the favourites table; the other lists store
    // favourites through 加入列表.
    addFavourite_ = resultMenu_->addAction(QStringLiteral("加入收藏"));
    addFavourite_->setObjectName(QStringLiteral("菜单加入收藏"));
    connect(addFavourite_, &QAction::triggered, this, &MainWindow::AddSelectedResultToFavourites);
    connect(resultMenu_->addAction(QStringLiteral("查看自选")), &QAction::triggered, this, &MainWindow::ShowFavourites);
    connect(resultMenu_->addAction(QStringLiteral("查看出处")), &QAction::triggered, this,
            &MainWindow::ShowSourceOfSelected);
}

void MainWindow::ShowSourceOfSelected() {
    auto* page = CurrentPageAs<NameMenuPage>();
    if (page != nullptr)
        ShowSourceOf(page->SelectedFullName());
}

void MainWindow::ShowSourceOf(const std::string& name) {
    // The name is GBK text; one that does not parse as a full name shows nothing.
    const auto fullName = core::ParseFullName(name);
    if (!fullName)
        return;
    services_.dialogs.Inform(this, QStringLiteral("查看出处：") + qtgbk::FromGbk(name),
                             QString::fromStdString(quality::SourceDetailText(quality::CheckName(*fullName))));
}

void MainWindow::ShowNameMenu(QWidget* list, const QPoint& position) {
    // 加入收藏 is visible only on the naming page, matching the check in
    // AddSelectedResultToFavourites.
    addFavourite_->setVisible(pages_->currentIndex() == kNamingPage);
    // Item views give positions relative to their viewport, so the position is mapped from the
    // viewport; other widgets map from themselves.
    auto* view = qobject_cast<QAbstractScrollArea*>(list);
    resultMenu_->popup((view ? view->viewport() : list)->mapToGlobal(position));
}

// Replaces the placeholder tab at `index` with `page`. Signals are blocked, so removing and
// inserting tabs does not run OnPageChanged with a passing index. The current tab is selected
// again, and the placeholder is deleted later rather than at once. After the first show, the
// window also grows to fit the new page.
void MainWindow::InstallPage(int index, QWidget* page) {
    const QString caption = pages_->tabText(index);
    const bool current = pages_->currentIndex() == index;
    QWidget* placeholder = pages_->widget(index);
    pages_->blockSignals(true);
    pages_->removeTab(index);
    page->setObjectName(QStringLiteral("页面%1").arg(index));
    pages_->insertTab(index, page, caption);
    if (current)
        pages_->setCurrentIndex(index);
    pages_->blockSignals(false);
    placeholder->deleteLater();
    if (grownToFitPages_)
        GrowToFitPages();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show grows the window. After that, InstallPage grows it as each page arrives.
    if (!grownToFitPages_) {
        grownToFitPages_ = true;
        GrowToFitPages();
    }
}

// Only ever enlarges: the minimum size never shrinks, and the size rises to at least that minimum.
void MainWindow::GrowToFitPages() {
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSize()));
}

void MainWindow::BuildTray() {
    tray_ = new QSystemTrayIcon(ProgramIcon(), this);
    tray_->setObjectName(QStringLiteral("托盘图标"));
    tray_->setToolTip(kProgramName);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("托盘菜单"));
    connect(menu->addAction(QStringLiteral("打开主窗口")), &QAction::triggered, this, &MainWindow::ShowFromTray);
    connect(menu->addAction(QStringLiteral("软件更新")), &QAction::triggered, this, &MainWindow::updateCheckRequested);
    // Asks for confirmation here and sets exitConfirmed_, so closeEvent does not ask a second
    // time.
    connect(menu->addAction(QStringLiteral("退出")), &QAction::triggered, this, [this] {
        if (!ConfirmExit())
            return;
        exitConfirmed_ = true;
        tray_->hide();
        close();
    });
    tray_->setContextMenu(menu);
    // Only a double click restores the window; other activations do nothing.
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            ShowFromTray();
    });
}

void MainWindow::RestoreInputs() {
    // The birth inputs start from the last saved entries, else from the current moment.
    BirthFields fields = BirthFieldsOf(QDateTime::currentDateTime());
    const std::array<std::pair<QString, QString*>, 5> saved = {{{data::kYearKey, &fields.year},
                                                                {data::kMonthKey, &fields.month},
                                                                {data::kDayKey, &fields.day},
                                                                {data::kHourKey, &fields.hour},
                                                                {data::kMinuteKey, &fields.minute}}};
    for (const auto& [key, field] : saved) {
        const QString value = services_.settings.Read(data::kBirthDateSection, key);
        if (!value.isEmpty())
            *field = value;
    }
    // Seeded from the settings, so the toolbar's family-name check passes before any run when a
    // name was saved.
    currentFamilyName_ = services_.settings.FamilyName();
    settingsPanel_->SetFamilyNameText(currentFamilyName_);
    settingsPanel_->SetBirthFields(fields);
    settingsPanel_->RestoreRequestState(
        [this](const QString& key) { return services_.settings.Read(data::kRequestSection, key); });
}

void MainWindow::OnGenerate() {
    // From the welcome page a press acts as on the naming page, which is shown before the
    // welcome tab goes (hiding the current tab would select whichever tab follows it).
    if (pages_->currentIndex() == kWelcomePage)
        pages_->setCurrentIndex(kNamingPage);
    // Once Generate has been pressed, the welcome tab is hidden.
    pages_->setTabVisible(kWelcomePage, false);
    // The box text is saved on every press, even when the checks below refuse it.
    services_.settings.WriteFamilyName(settingsPanel_->FamilyNameText());
    auto* page = CurrentPageAs<GeneratingPage>();
    if (!page)
        return;
    // English names do not use the family name; the naming page checks it itself, so that
    // a running generator can always be paused.
    const int index = pages_->currentIndex();
    // The remaining pages need a valid family name before their mode starts.
    if (index != kNamingPage && index != kEnglishPage && !AcceptFamilyName())
        return;
    page->Generate();
}

bool MainWindow::AcceptFamilyName() {
    // The box text must convert to GBK and be a known family name. Otherwise a message is shown
    // and focus goes to the box.
    const auto gbk = core::TryUtf8ToGbk(settingsPanel_->FamilyNameText().toStdString());
    if (gbk && generation::IsFamilyName(*gbk))
        return true;
    const std::string_view message = generation::kFamilyNameMessage;
    services_.dialogs.Fail(this, QStringLiteral("提示"), QString::fromUtf8(message.data(), qsizetype(message.size())));
    settingsPanel_->FamilyNameBox()->setFocus();
    return false;
}

void MainWindow::RequestMainGeneration() {
    resultsPage_->ResultList()->show();
    // The name check, the name snapshot and the bucket refill happen only when not running. This
    // means pausing never fails on an edited name. A paused run also takes the name as it now
    // reads.
    if (runner_->State() != generation::RunState::Running) {
        if (!AcceptFamilyName())
            return;
        currentFamilyName_ = settingsPanel_->FamilyNameText();
        if (settingsPanel_->AnyElementRestriction())
            runner_->FillBuckets(settingsPanel_->SelectedSex());
    }
    // When the runner is not idle, it ignores the sex and length passed here and keeps its own
    // timer.
    runner_->PressGenerate(settingsPanel_->SelectedSex(), settingsPanel_->SelectedLength());
    settingsPanel_->GenerateButton()->setEnabled(true);
}

void MainWindow::OnStop() { runner_->StopAll(); }

void MainWindow::ShowGenerateCaption() {
    // On the naming page the button controls the generator's run and names its state; on
    // the other pages it starts that page's mode.
    const generation::RunState state =
        pages_->currentIndex() == kNamingPage ? runner_->State() : generation::RunState::Idle;
    const std::string_view caption = generation::GenerateCaption(state);
    settingsPanel_->GenerateButton()->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
}

void MainWindow::OnExport() {
    const QString text = resultsPage_->PickBoxText();
    // An empty pick list shows a notice and opens no file dialog.
    if (text.trimmed().isEmpty()) {
        services_.dialogs.Inform(this, kProgramName, QStringLiteral("自选列表中还没有名字，没有导出文件。"));
        return;
    }
    using generation::TextEncoding;
    // The encoding last used, or GBK when none is saved, preselects its filter. The filter chosen
    // in the dialog then decides the encoding and is saved for next time.
    const TextEncoding last =
        generation::EncodingNamed(services_.settings.Read(data::kExportSection, data::kExportEncodingKey))
            .value_or(TextEncoding::Gbk);
    QString filter = generation::FilterOf(last);
    const QString path = services_.dialogs.ChooseSaveFile(
        this, generation::TextExportFilters().join(QStringLiteral(";;")), QStringLiteral("txt"), &filter);
    if (path.isEmpty())
        return;
    const TextEncoding encoding = generation::EncodingOfFilter(filter);
    services_.settings.Write(data::kExportSection, data::kExportEncodingKey, generation::EncodingName(encoding));
    // QSaveFile writes to a temporary file and replaces the target only on a successful commit, so
    // a failed export leaves an existing file untouched.
    QSaveFile file(path);
    const std::string bytes = generation::EncodeExportText(text, encoding);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !file.commit())
        services_.dialogs.Fail(
            this, kProgramName,
            WithSystemReason(QStringLiteral("导出失败：无法写入文件 ") + QDir::toNativeSeparators(path),
                             file.errorString()));
}

void MainWindow::OnPageChanged() {
    if (!runner_)
        return;  // the first page shows before the others are built
    ShowGenerateCaption();
    // The favourites view is reloaded on every page change.
    favouritesPage_->LoadFavouritesView();
}

void MainWindow::OnScoreButton() {
    const std::string given = qtgbk::ToGbk(scorePage_->GivenNameBox()->text());
    // The first two GBK bytes of the given name must form a GB2312 hanzi; otherwise, including for
    // empty text, the button does nothing.
    const std::optional<core::Hanzi> first = core::Hanzi::FromGbk(given.substr(0, 2));
    if (!first || !first->IsGb2312())
        return;
    // The report receives the family name, the given name and the score label as one text.
    const std::string fullName = qtgbk::ToGbk(settingsPanel_->FamilyNameText()) + given;
    emit reportRequested(
        qtgbk::FromGbk(fullName + generation::ScoreLabel(core::ScoreName(fullName, services_.verdicts))), false);
}

void MainWindow::ShowDatabaseFailure(const QString& reason) {
    services_.dialogs.Fail(this, QStringLiteral("数据库错误"), reason);
}

bool MainWindow::AcceptBirthMoment() {
    // BirthMomentOf yields nothing for a moment the calendar does not cover, and then the refusal
    // message is shown.
    if (report::BirthMomentOf(ToCalendarFields(settingsPanel_->ReadBirthFields())))
        return true;
    services_.dialogs.Fail(this, QStringLiteral("提示"),
                           QString::fromUtf8(calendar::kUncoveredMomentMessage.data(),
                                             qsizetype(calendar::kUncoveredMomentMessage.size())));
    return false;
}

void MainWindow::OnBestNames() {
    // The birth moment is checked only after the family name passes.
    if (!AcceptFamilyName() || !AcceptBirthMoment())
        return;
    const QString familyName = settingsPanel_->FamilyNameText();
    generation::BestNamesQuery query;
    query.familyName = qtgbk::ToGbk(familyName);
    query.pool = generation::BestNamesPoolOf(settingsPanel_->SelectedSex());
    query.sex = generation::LeanOf(settingsPanel_->SelectedSex());
    query.length = settingsPanel_->SelectedLength();
    query.settings = settingsPanel_->ReadGenerationSettings();
    query.filters = bestNamesPage_->ReadFilters();
    // ReadRanking completes the query with the page's ranking choices before the search starts.
    bestNamesPage_->ReadRanking(query);
    bestNamesPage_->Start(std::move(query), ToCalendarFields(settingsPanel_->ReadBirthFields()));
}

bool MainWindow::ToolbarAllowsNamingModes(bool needsGenerateEnabled) const {
    // The naming modes need a family name in currentFamilyName_, either restored or taken at a
    // generation press. Poetry, English and pet names also need the Generate button enabled.
    if (currentFamilyName_.isEmpty())
        return false;
    return !needsGenerateEnabled || settingsPanel_->GenerateButton()->isEnabled();
}

void MainWindow::TriggerToolbar(ToolbarButton button) {
    switch (button) {
        case ToolbarButton::Naming: pages_->setCurrentIndex(kNamingPage); break;
        case ToolbarButton::NameTest: pages_->setCurrentIndex(kNameTestPage); break;
        case ToolbarButton::Score: pages_->setCurrentIndex(kScorePage); break;
        case ToolbarButton::Favourites:
            favouritesPage_->LoadFavouritesView();
            pages_->setCurrentIndex(kFavouritesPage);
            break;
        // OpenedFromToolbar runs before the tab switch, so a fill starts even when the knowledge
        // tab is already current and no show event would come.
        case ToolbarButton::Knowledge:
            if (auto* page = dynamic_cast<ToolbarOpenedPage*>(pages_->widget(kKnowledgePage)))
                page->OpenedFromToolbar();
            pages_->setCurrentIndex(kKnowledgePage);
            break;
        case ToolbarButton::FunTools: pages_->setCurrentIndex(kFunToolsPage); break;
        case ToolbarButton::Combination:
            if (ToolbarAllowsNamingModes(false))
                pages_->setCurrentIndex(kCombinationPage);
            break;
        case ToolbarButton::Poetry:
        case ToolbarButton::English:
        case ToolbarButton::PetName:
            // When the check fails, the press does nothing and shows no message.
            if (ToolbarAllowsNamingModes(true))
                pages_->setCurrentIndex(button == ToolbarButton::Poetry    ? kPoetryPage
                                        : button == ToolbarButton::English ? kEnglishPage
                                                                           : kPetNamePage);
            break;
        case ToolbarButton::EightCharacters: emit eightCharactersRequested(); break;
        case ToolbarButton::Contact:
            // contactWindow_ is given a factory for the contact window.
            contactWindow_.Open([this] {
                return new ContactWindow(services_.deploy.homePage, services_.deploy.messenger, services_.desktop,
                                         this);
            });
            break;
        case ToolbarButton::HomePage: services_.desktop.OpenAddress(services_.deploy.homePage); break;
    }
}

void MainWindow::AddSelectedResultToFavourites() {
    if (pages_->currentIndex() != kNamingPage)
        return;
    const QString entry = resultsPage_->SelectedEntry();
    if (entry.isEmpty())
        return;
    // Keeps the text before the first 【, or the whole entry when there is none. For example,
    // "ABC【90】" gives "ABC".
    const QString name = entry.section(QStringLiteral("【"), 0, 0);  // without the score label
    services_.dialogs.Inform(
        this, kProgramName,
        favouritesPage_->AddFavourite(name) ? QStringLiteral("增加成功") : QStringLiteral("增加失败"));
}

void MainWindow::ShowFavourites() {
    pages_->setCurrentIndex(kFavouritesPage);
    favouritesPage_->LoadFavouritesView();
}

void MainWindow::ShowFromTray() {
    showNormal();
    activateWindow();
}

bool MainWindow::ConfirmExit() {
    return services_.dialogs.Ask(this, QStringLiteral("询问?"), QStringLiteral("您确定要退出程序吗?"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once confirmed, later close events pass without asking again.
    if (!exitConfirmed_ && !ConfirmExit()) {
        event->ignore();
        return;
    }
    exitConfirmed_ = true;
    // runner_ is null when the pages behind the tabs were never built.
    if (runner_)
        runner_->StopAll();
    // Hides the tray icon before the window closes.
    tray_->hide();
    event->accept();
    emit exitConfirmed();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Reacts only to a state change that leaves the window minimised.
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // Without a system tray, the window simply stays minimised. With one, the window is hidden on
    // the next turn of the event loop, after the state change has been handled.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_->show();
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

}  // namespace qiming::ui
