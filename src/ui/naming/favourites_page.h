#pragma once
// Page 4 "自选列表": the favourites stored in the local database, with their pinyin,
// elements, stroke counts, grids and score, and the pop-up menu 右键菜单1.
#include <QWidget>

#include <string>
#include <unordered_set>

#include "core/three_talents.h"

class QMenu;
class QTableView;

namespace qiming::data {
class FavouritesStore;
}

namespace qiming::ui {

class NameTableModel;

class FavouritesPage : public QWidget {
    Q_OBJECT
public:
    // `store` may be null: the program runs without a database and the list stays empty.
    FavouritesPage(data::FavouritesStore* store, const core::ThreeTalentsTable& verdicts, QWidget* parent = nullptr);

    // Appends a row for every stored name the view does not show yet.
    void LoadFavouritesView();
    // Stores a name; true when it was written.
    bool AddFavourite(const QString& name);
    void DeleteSelectedName();
    void DeleteAll();
    void ReportOnSelected();

    QTableView* View() const { return view_; }
    NameTableModel& Model() const { return *model_; }
    QMenu* Menu() const { return menu_; }

signals:
    void reportRequested(const QString& request, bool modal);
    // 查看出处 on the selected name (GBK).
    void sourceRequested(const std::string& gbkName);
    // A read or write of the favourites table failed: the engine's description.
    void databaseFailed(const QString& reason);

private:
    std::string SelectedName() const;
    // Passes on the store's engine error, if its last operation failed.
    bool ReportFailure();

    data::FavouritesStore* store_;
    const core::ThreeTalentsTable& verdicts_;
    NameTableModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    QMenu* menu_ = nullptr;
    std::unordered_set<std::string> shownNames_;  // the view holds at most one row per name
};

}  // namespace qiming::ui
