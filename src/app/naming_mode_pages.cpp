#include "app/naming_mode_pages.h"

#include <QTableView>

#include "remote/query_service.h"
#include "ui/main/main_window.h"
#include "ui/main/name_list_panel.h"
#include "ui/naming/combination_page.h"
#include "ui/naming/poetry_page.h"

namespace qiming::app {

namespace {

// The page's name list shows 右键菜单 and opens report windows through the main window.
template <typename Page>
void Connect(ui::MainWindow& window, Page* page) {
    QTableView* list = page->List().View();
    QObject::connect(list, &QWidget::customContextMenuRequested, &window,
                     [&window, list](const QPoint& pos) { window.ShowNameMenu(list, pos); });
    QObject::connect(page, &Page::reportRequested, &window, &ui::MainWindow::reportRequested);
}

}  // namespace

void InstallCombinationAndPoetryPages(ui::MainWindow& window, const core::ThreeTalentsTable& verdicts,
                                      remote::QueryService& queryService, const data::DeploySettings& deploy,
                                      platform::Desktop& desktop, ui::UserDialogs& dialogs) {
    const ui::NamingModeServices services{verdicts, window.Settings(), window.Favourites(), dialogs};
    auto* combination = new ui::CombinationPage(services);
    window.InstallPage(ui::kCombinationPage, combination);
    Connect(window, combination);
    auto* poetry = new ui::PoetryPage(services, queryService, desktop, deploy);
    window.InstallPage(ui::kPoetryPage, poetry);
    Connect(window, poetry);
}

}  // namespace qiming::app
