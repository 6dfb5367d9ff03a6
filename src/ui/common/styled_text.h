#pragma once
// Writing coloured lines into a rich-text box (the report and the pick box).
#include <QColor>
#include <QString>

class QTextEdit;

namespace qiming::ui {

// Inserts `text` at the box's cursor (the end unless the user moved it), after a line
// break when `lineBreakFirst`, in `colour` and `pointSize`, in the box's own font, not bold.
void AppendStyledLine(QTextEdit* box, const QString& text, bool lineBreakFirst, const QColor& colour, int pointSize);

}  // namespace qiming::ui
