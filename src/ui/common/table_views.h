#pragma once
// Set-up shared by the program's table views. Sizes come from the view's font rather than
// fixed pixels, so that rows and columns fit their text at any font size and screen
// scale; sizing from sample texts costs nothing per row, unlike resizing to the contents
// of a million rows.
#include <QStringList>

class QAbstractItemView;
class QTableView;

namespace qiming::ui {

// Rows as high as one line of the view's font plus a small margin.
void UseFontRowHeight(QTableView* view);

// Keeps `view` (a table, tree or list) tall enough for its column titles and `rows` rows
// of its font.
void ShowAtLeastRows(QAbstractItemView* view, int rows);

// Makes column i as wide as the wider of its title and `widestTexts[i]` (the widest text
// the column can hold), plus the cell's padding; columns beyond the list keep their width.
void FitColumnsToTexts(QTableView* view, const QStringList& widestTexts);

// A click on a column title sorts the rows by that column (the model's sort), a second
// click reverses the order; the rows keep the order they came in until the first click.
void EnableHeaderSorting(QTableView* view);

}  // namespace qiming::ui
