#include "ui/common/styled_text.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace qiming::ui {

void AppendStyledLine(QTextEdit* box, const QString& text, bool lineBreakFirst, const QColor& colour, int pointSize) {
    QTextCursor cursor = box->textCursor();
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontPointSize(pointSize);
    format.setFontWeight(QFont::Normal);
    if (lineBreakFirst)
        cursor.insertBlock();
    cursor.insertText(text, format);
    box->setTextCursor(cursor);
}

}  // namespace qiming::ui
