#pragma once
// The program's icons: the toolbar's, drawn at run time at any size as a coloured rounded
// tile with one character (grey when disabled), and the program's own.
#include <QColor>
#include <QIcon>
#include <QString>

namespace qiming::ui {

QIcon GlyphIcon(const QString& glyph, const QColor& colour);
// The program's own icon (window and tray): the launcher's picture, 16 to 128 px.
QIcon ProgramIcon();

}  // namespace qiming::ui
