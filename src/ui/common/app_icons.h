#pragma once
// The program's icons, drawn at run time at any size: a coloured rounded tile with one
// character (grey when disabled).
#include <QColor>
#include <QIcon>
#include <QString>

namespace qiming::ui {

QIcon GlyphIcon(const QString& glyph, const QColor& colour);
// The program's own icon (window and tray).
QIcon ProgramIcon();

}  // namespace qiming::ui
