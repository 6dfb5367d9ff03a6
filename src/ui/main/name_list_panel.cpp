#include "ui/main/name_list_panel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>

#include <algorithm>

#include "core/five_grids.h"
#include "core/text.h"
#include "generation/score_label.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/table_views.h"
#include "ui/main/name_list_filler.h"
#include "ui/main/name_table_model.h"

namespace qiming::ui {

NameListPanel::NameListPanel(const core::ThreeTalentsTable& verdicts, const QString& listName,
                             const QString& progressName, Qt::Orientation progressOrientation, QWidget* parent)
    : QWidget(parent), verdicts_(verdicts) {
    model_ = new NameTableModel(verdicts_, this);
    filler_ = new NameListFiller(*model_, this);
    view_ = new QTableView(this);
    view_->setObjectName(listName);
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->verticalHeader()->hide();
    UseFontRowHeight(view_);
    EnableHeaderSorting(view_);
    FitColumnsToTexts(view_, NameTableWidestTexts());

    progress_ = new QProgressBar(this);
    progress_->setObjectName(progressName);
    progress_->setOrientation(progressOrientation);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(progressOrientation == Qt::Horizontal);
    connect(filler_, &NameListFiller::progressed, this, [this](int listed, int total) {
        progress_->setRange(0, std::max(total, 1));
        progress_->setValue(listed);
    });
    connect(filler_, &NameListFiller::finished, this, &NameListPanel::filled);

    auto* layout = progressOrientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addWidget(progress_);
}

void NameListPanel::Fill(generation::PairedNames names) {
    progress_->setRange(0, std::max<int>(static_cast<int>(names.size()), 1));
    progress_->setValue(0);
    filler_->Start(std::move(names));
}

bool NameListPanel::IsFilling() const { return filler_->IsRunning(); }

std::string NameListPanel::SelectedName() const {
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid() || !view_->selectionModel()->isRowSelected(index.row(), {}))
        return {};
    return model_->NameAt(index.row());
}

std::vector<std::string> NameListPanel::SelectedNames() const {
    QModelIndexList rows = view_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::string> names;
    for (const QModelIndex& row : rows)
        names.push_back(model_->NameAt(row.row()));
    return names;
}

QString NameListPanel::ReportRequestFor(const std::string& name) const {
    const std::string request = name + generation::ScoreLabel(core::ScoreName(name, verdicts_));
    return qtgbk::FromGbk(request);
}

}  // namespace qiming::ui
