#pragma once
// The main window: settings area, toolbar, the twelve pages of 高级选择夹1, the tray icon
// and the handlers that tie them together.
#include <QMainWindow>
#include <QPointer>

#include "core/three_talents.h"
#include "data/deploy_settings.h"
#include "ui/common/single_window.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTabWidget;

namespace qiming::data {
class FavouritesStore;
class SettingsFile;
}  // namespace qiming::data
namespace qiming::platform {
class Desktop;
}

namespace qiming::ui {

class BestNamesPage;
class FavouritesPage;
class GeneratorRunner;
class ResultsPage;
class ScorePage;
class SettingsPanel;
class UserDialogs;

// What the main window works with; everything outlives the window.
struct MainWindowServices {
    data::SettingsFile& settings;
    const core::ThreeTalentsTable& verdicts;
    data::DeploySettings deploy;
    platform::Desktop& desktop;
    UserDialogs& dialogs;
};

// Page numbers of 高级选择夹1.
enum Page {
    kNamingPage = 0,
    kNameTestPage = 1,
    kCombinationPage = 2,
    kScorePage = 3,
    kFavouritesPage = 4,
    kKnowledgePage = 5,
    kFunToolsPage = 6,
    kEnglishPage = 7,
    kPoetryPage = 8,
    kPetNamePage = 9,
    kWelcomePage = 10,
    kBestNamesPage = 11,
    kPageCount = 12,
};

// The thirteen toolbar buttons, in their order on the toolbar; the action of button N is
// named "工具按钮N".
enum class ToolbarButton {
    Naming = 1,       // 取名
    NameTest,         // 测名
    Score,            // 评分
    Favourites,       // 自选
    Knowledge,        // 知识
    FunTools,         // 工具
    Combination,      // 组合
    Poetry,           // 诗词
    English,          // 英文名
    PetName,          // 小名
    EightCharacters,  // 八字
    Contact,          // 联系
    HomePage,         // 主页
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    QString CurrentFamilyName() const { return currentFamilyName_; }
    QTabWidget* Pages() const { return pages_; }
    SettingsPanel& Settings() const { return *settingsPanel_; }
    // The pages behind the tabs other than the first one shown (the welcome page): the
    // window shows before they are built. The accessors below need them built.
    // `favourites` is null when the program runs without a database.
    void BuildPagesBehindTabs(data::FavouritesStore* favourites);
    ResultsPage& Results() const { return *resultsPage_; }
    FavouritesPage& Favourites() const { return *favouritesPage_; }
    BestNamesPage& BestNames() const { return *bestNamesPage_; }
    GeneratorRunner& Runner() const { return *runner_; }
    QMenu* ResultMenu() const { return resultMenu_; }

    // Puts a naming mode's or tool's page in place of the empty page `index` (same caption).
    // A page implementing GeneratingPage or NameMenuPage takes part in 生成 and 右键菜单.
    void InstallPage(int index, QWidget* page);
    // Shows the shared pop-up menu 右键菜单 for a name list of a page.
    void ShowNameMenu(QWidget* list, const QPoint& position);
    // 查看出处: the classical source of the current page's selected name, or that it has none.
    void ShowSourceOfSelected();
    void ShowSourceOf(const std::string& gbkName);

    // True when the birth inputs spell a real moment the calendar covers; otherwise shows
    // the one message naming the accepted range and returns false. Every window that
    // analyses the birth asks this first.
    bool AcceptBirthMoment();
    // True when the family-name box holds one or two Chinese characters; otherwise shows
    // why, puts the focus there and returns false.
    bool AcceptFamilyName();
    // A failed read or write of the local database: the engine's description in a message box.
    void ShowDatabaseFailure(const QString& reason);

    void TriggerToolbar(ToolbarButton button);
    // Shows the window in its normal state (tray double click, "打开主窗口").
    void ShowFromTray();

signals:
    // A "名字评分" window is wanted for a request (name + score label).
    void reportRequested(const QString& request, bool modal);
    // Toolbar button 八字: the "生辰八字" window.
    void eightCharactersRequested();
    // Tray item "软件更新".
    void updateCheckRequested();
    // The user confirmed the exit question; the program ends.
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every tab, with the welcome page and placeholders for the other pages.
    void BuildTabs();
    // The minimum grows to what the pages need, and the window is never smaller than its
    // minimum (its default size may be). Done when the window is first shown and again for
    // each page installed later.
    void GrowToFitPages();
    void BuildToolbar();
    void BuildResultMenu();
    void BuildTray();
    void RestoreInputs();

    void OnGenerate();
    void RequestMainGeneration();
    template <typename Role>
    Role* CurrentPageAs() const;
    void OnStop();
    void ShowGenerateCaption();
    void OnExport();
    void OnPageChanged();
    void OnScoreButton();
    void OnBestNames();
    bool ToolbarAllowsNamingModes(bool needsGenerateEnabled) const;

    void ShowFavourites();
    // "加入收藏" of the main list: stores the selected name in the favourites table.
    void AddSelectedResultToFavourites();

    bool ConfirmExit();

    MainWindowServices services_;
    QString currentFamilyName_;
    SettingsPanel* settingsPanel_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ResultsPage* resultsPage_ = nullptr;
    ScorePage* scorePage_ = nullptr;
    FavouritesPage* favouritesPage_ = nullptr;
    BestNamesPage* bestNamesPage_ = nullptr;
    GeneratorRunner* runner_ = nullptr;
    bool grownToFitPages_ = false;
    QMenu* resultMenu_ = nullptr;
    QAction* addFavourite_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    SingleWindow contactWindow_;
    bool exitConfirmed_ = false;
};

}  // namespace qiming::ui
