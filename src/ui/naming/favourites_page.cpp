#include "ui/naming/favourites_page.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "core/five_grids.h"
#include "core/text.h"
#include "data/favourites_store.h"
#include "generation/score_label.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/table_views.h"
#include "ui/main/name_table_model.h"

namespace qiming::ui {

FavouritesPage::FavouritesPage(data::FavouritesStore* store, const core::ThreeTalentsTable& verdicts, QWidget* parent)
    : QWidget(parent), store_(store), verdicts_(verdicts) {
    model_ = new NameTableModel(verdicts_, this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("超级列表框3"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    UseFontRowHeight(view_);
    EnableHeaderSorting(view_);
    FitColumnsToTexts(view_, NameTableWidestTexts());
    view_->setContextMenuPolicy(Qt::CustomContextMenu);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("右键菜单1"));
    connect(menu_->addAction(QStringLiteral("查看评分")), &QAction::triggered, this, &FavouritesPage::ReportOnSelected);
    connect(menu_->addAction(QStringLiteral("查看出处")), &QAction::triggered, this, [this] {
        if (const std::string name = SelectedName(); !name.empty())
            emit sourceRequested(name);
    });
    connect(menu_->addAction(QStringLiteral("删除此名")), &QAction::triggered, this,
            &FavouritesPage::DeleteSelectedName);
    connect(menu_->addAction(QStringLiteral("删除全部")), &QAction::triggered, this, &FavouritesPage::DeleteAll);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->viewport()->mapToGlobal(pos)); });
    connect(view_, &QTableView::doubleClicked, this, &FavouritesPage::ReportOnSelected);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
}

void FavouritesPage::LoadFavouritesView() {
    if (!store_)
        return;
    std::vector<std::string> fresh;
    const QStringList names = store_->List();
    if (ReportFailure())
        return;
    for (const QString& stored : names) {
        std::string name = qtgbk::ToGbk(stored);
        if (!name.empty() && shownNames_.insert(name).second)
            fresh.push_back(std::move(name));
    }
    model_->AppendNames(fresh);
}

bool FavouritesPage::AddFavourite(const QString& name) {
    if (!store_)
        return false;
    const bool added = store_->Add(name);
    if (!added)
        ReportFailure();
    return added;
}

bool FavouritesPage::ReportFailure() {
    const QString reason = store_->EngineError();
    if (reason.isEmpty())
        return false;
    emit databaseFailed(reason);
    return true;
}

std::string FavouritesPage::SelectedName() const {
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid() || !view_->selectionModel()->isRowSelected(index.row(), {}))
        return {};
    return model_->NameAt(index.row());
}

void FavouritesPage::DeleteSelectedName() {
    const std::string name = SelectedName();
    if (name.empty() || !store_)
        return;
    if (store_->Delete(qtgbk::FromGbk(name))) {
        model_->RemoveRowsOf(name);
        shownNames_.erase(name);
    } else if (ReportFailure()) {
        return;
    }
    LoadFavouritesView();
}

void FavouritesPage::DeleteAll() {
    if (!store_)
        return;
    if (store_->Clear()) {
        model_->Clear();
        shownNames_.clear();
    } else if (ReportFailure()) {
        return;
    }
    LoadFavouritesView();
}

void FavouritesPage::ReportOnSelected() {
    const std::string name = SelectedName();
    if (name.empty())
        return;
    const std::string request = name + generation::ScoreLabel(core::ScoreName(name, verdicts_));
    emit reportRequested(qtgbk::FromGbk(request), false);
}

}  // namespace qiming::ui
