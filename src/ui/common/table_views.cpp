#include "ui/common/table_views.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace qiming::ui {

namespace {

// Room for the cell's margins, the grid line and the header's sort arrow.
int CellPadding(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QLatin1Char('M')) * 2 + 8; }

}  // namespace

void UseFontRowHeight(QTableView* view) {
    QHeaderView* rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

void ShowAtLeastRows(QAbstractItemView* view, int rows) {
    int titles = 0;
    if (auto* tree = qobject_cast<QTreeView*>(view); tree && !tree->isHeaderHidden())
        titles = tree->header()->sizeHint().height();
    else if (auto* table = qobject_cast<QTableView*>(view); table && !table->horizontalHeader()->isHidden())
        titles = table->horizontalHeader()->sizeHint().height();
    const int rowHeight = view->fontMetrics().height() + 6;
    view->setMinimumHeight(titles + rows * rowHeight + 2 * view->frameWidth());
}

void FitColumnsToTexts(QTableView* view, const QStringList& widestTexts) {
    const QFontMetrics cells = view->fontMetrics();
    const QFontMetrics titles = view->horizontalHeader()->fontMetrics();
    const QAbstractItemModel* model = view->model();
    const int columns = std::min<int>(widestTexts.size(), model ? model->columnCount() : 0);
    for (int column = 0; column < columns; ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const int width = std::max(cells.horizontalAdvance(widestTexts[column]), titles.horizontalAdvance(title));
        view->setColumnWidth(column, width + CellPadding(cells));
    }
}

void EnableHeaderSorting(QTableView* view) {
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->setSortingEnabled(true);
}

}  // namespace qiming::ui
