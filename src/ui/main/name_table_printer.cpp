#include "ui/main/name_table_printer.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <array>

namespace qiming::ui {

namespace {

// Share of the page width of each of the eight columns.
constexpr std::array<double, 8> kColumnShares = {0.07, 0.10, 0.16, 0.13, 0.11, 0.11, 0.22, 0.10};

struct PageGeometry {
    QRectF area;
    double lineHeight;
    int rowsPerPage;
};

void DrawRow(QPainter& painter, const PageGeometry& page, double top, const QStringList& cells) {
    double left = page.area.left();
    for (int column = 0; column < cells.size() && column < static_cast<int>(kColumnShares.size()); ++column) {
        const double width = page.area.width() * kColumnShares[column];
        painter.drawText(QRectF(left, top, width, page.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[column]);
        left += width;
    }
}

QStringList RowTexts(const QAbstractItemModel& list, int row) {
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column)
        cells << list.data(list.index(row, column)).toString();
    return cells;
}

QStringList ColumnTitles(const QAbstractItemModel& list) {
    QStringList titles;
    for (int column = 0; column < list.columnCount(); ++column)
        titles << list.headerData(column, Qt::Horizontal).toString();
    return titles;
}

// Title, column titles and a rule; returns the top of the first row.
double DrawPageHead(QPainter& painter, const PageGeometry& page, const QString& title, const QStringList& titles) {
    double top = page.area.top();
    painter.drawText(QRectF(page.area.left(), top, page.area.width(), page.lineHeight * 1.5), Qt::AlignCenter, title);
    top += page.lineHeight * 1.5;
    DrawRow(painter, page, top, titles);
    top += page.lineHeight;
    painter.drawLine(QPointF(page.area.left(), top), QPointF(page.area.right(), top));
    return top;
}

void DrawPageFoot(QPainter& painter, const PageGeometry& page, int number, int pages) {
    const QRectF foot(page.area.left(), page.area.bottom() - page.lineHeight, page.area.width(), page.lineHeight);
    painter.drawText(foot, Qt::AlignCenter, QStringLiteral("第 %1 页，共 %2 页").arg(number).arg(pages));
}

}  // namespace

int PrintNameTable(QPrinter& printer, const QString& title, const QAbstractItemModel& list) {
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    PageGeometry page;
    page.area = QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    page.lineHeight = QFontMetricsF(font, &printer).height() * 1.3;
    page.rowsPerPage = std::max(1, static_cast<int>(page.area.height() / page.lineHeight) - 4);
    const int rows = list.rowCount();
    const int pages = std::max(1, (rows + page.rowsPerPage - 1) / page.rowsPerPage);
    const QStringList titles = ColumnTitles(list);
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            printer.newPage();
        double top = DrawPageHead(painter, page, title, titles);
        const int first = (number - 1) * page.rowsPerPage;
        for (int row = first; row < rows && row < first + page.rowsPerPage; ++row) {
            DrawRow(painter, page, top, RowTexts(list, row));
            top += page.lineHeight;
        }
        DrawPageFoot(painter, page, number, pages);
    }
    painter.end();
    return pages;
}

}  // namespace qiming::ui
