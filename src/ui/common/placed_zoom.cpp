#include "ui/common/placed_zoom.h"

#include <QFontInfo>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qiming::ui {

namespace {

constexpr double kDesignPixelSize = 12.0;

int Scaled(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

}  // namespace

double PlacedLayoutZoom(const QFont& font) { return std::max(1.0, QFontInfo(font).pixelSize() / kDesignPixelSize); }

QRect Zoomed(const QRect& place, double zoom) {
    return {Scaled(place.x(), zoom), Scaled(place.y(), zoom), Scaled(place.width(), zoom), Scaled(place.height(), zoom)};
}

QSize Zoomed(const QSize& size, double zoom) { return {Scaled(size.width(), zoom), Scaled(size.height(), zoom)}; }

void ZoomPlacedWidgets(QWidget* root, double zoom) {
    if (zoom <= 1.0)
        return;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (widget->isWindow() || !parent || parent->layout())
            continue;
        const QRect place = Zoomed(widget->geometry(), zoom);
        if (widget->minimumSize() == widget->maximumSize())
            widget->move(place.topLeft());
        else
            widget->setGeometry(place);
    }
}

}  // namespace qiming::ui
