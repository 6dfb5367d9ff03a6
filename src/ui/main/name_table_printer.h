#pragma once
// Prints a name list as a table: a title, the column titles on every page, all rows,
// and the page number at the foot of each page.
#include <QString>

class QAbstractItemModel;
class QPrinter;

namespace qiming::ui {

// Draws the whole list on `printer`; the number of pages printed (0 when the printer
// could not be opened).
int PrintNameTable(QPrinter& printer, const QString& title, const QAbstractItemModel& list);

}  // namespace qiming::ui
