#pragma once
// Page 8 "诗词模式": browse poems by dynasty, poet and title through the query service,
// list every two-character name made of the poem's characters that have an element, and
// search, keep, export or print those names.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "data/deploy_settings.h"
#include "remote/poem_catalog.h"
#include "ui/common/page_roles.h"
#include "ui/naming/naming_mode_services.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qiming::platform {
class Desktop;
}

namespace qiming::ui {

class BusyWindow;
class NameListPanel;

class PoetryPage : public QWidget, public GeneratingPage, public NameMenuPage {
    Q_OBJECT
public:
    // `poems` answers the browse steps' statements (the query service); it outlives the page.
    PoetryPage(NamingModeServices services, remote::SelectRunner& poems, platform::Desktop& desktop,
               const data::DeploySettings& deploy, QWidget* parent = nullptr);
    ~PoetryPage() override;

    // The three browse steps; each shows the busy window and hides the main window until
    // its reply is listed.
    void ShowPoets(int dynasty);
    void ShowTitles();
    void ShowPoem();

    // GeneratePoemNames (when the poem box holds text).
    void Generate() override;
    void ReportOnSelected() override;
    std::string SelectedFullName() const override;
    void CopySelected() override;
    void AddSelectedToList() override;
    // 收藏所选: every selected name to the favourites.
    void AddAllSelectedToFavourites();
    // 百度搜一下: the search engine's result page for the selected name.
    void SearchSelectedName();
    // 导出: the list as an .xlsx workbook.
    void ExportToSpreadsheet();
    // 打印: the print preview of the list, from which it is printed.
    void PrintList();

    int CurrentDynasty() const { return currentDynasty_; }
    QTreeWidget* Poets() const { return poets_; }
    QTreeWidget* Titles() const { return titles_; }
    QPlainTextEdit* PoemBox() const { return poem_; }
    NameListPanel& List() const { return *list_; }
    // Whether a browse step waits for its reply.
    bool IsBrowsing() const { return browsing_; }

    // The titles list keeps each poem's own number (a text) in this role of column 0.
    static constexpr int kPoemNumberRole = Qt::UserRole;

    static inline const QString kPrintTitle = QStringLiteral("诗词取名列表");
    // Shown in the poets list, and as the button's tip, for a dynasty without poems.
    static inline const QString kNothingCollected = QStringLiteral("暂无收录");
    static inline const QString kServiceFailed = QStringLiteral("诗词库服务没有回应，请检查网络或稍后再试。");

signals:
    void reportRequested(const QString& request, bool modal);

private:
    QWidget* BuildDynastyButtons();
    QWidget* BuildNameButtons();
    void BeginBusy();
    void EndBusy();
    // Ends a browse step; tells the user when the service gave no answer.
    void EndBusyAfter(bool answered);
    // A dynasty the collection holds no poems of: a word in the list, its button disabled.
    void ShowNothingCollected(int dynasty);

    NamingModeServices services_;
    remote::PoemCatalog poems_;
    platform::Desktop& desktop_;
    data::DeploySettings deploy_;
    int currentDynasty_ = 0;
    std::string titlesPoetId_;  // GBK: the poet whose titles are listed
    bool browsing_ = false;
    QPointer<BusyWindow> busy_;
    std::vector<QPushButton*> dynastyButtons_;  // button i sends dynasty i + 1
    QTreeWidget* poets_ = nullptr;
    QTreeWidget* titles_ = nullptr;
    QPlainTextEdit* poem_ = nullptr;
    NameListPanel* list_ = nullptr;
};

}  // namespace qiming::ui
