#pragma once
// Pages laid out by fixed coordinates were drawn for a font 12 pixels high (9 points at
// 96 DPI). With a larger font (a 120 DPI screen, a larger desktop font) their places are
// enlarged by the same ratio, so that texts stay whole; they are never made smaller.
#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace qiming::ui {

// The ratio of `font`'s pixel size to 12, at least 1.
double PlacedLayoutZoom(const QFont& font);

QRect Zoomed(const QRect& place, double zoom);
QSize Zoomed(const QSize& size, double zoom);

// Every widget below `root` placed by coordinates (its parent has no layout) is moved and
// sized by `zoom`; a widget of fixed size (it paints fixed coordinates) is only moved.
void ZoomPlacedWidgets(QWidget* root, double zoom);

}  // namespace qiming::ui
