#include "ui/common/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qiming::ui {

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    return list;
}

QLineEdit* NamedLineEdit(const QString& name, QWidget* parent) { return Named(new QLineEdit(parent), name); }

QPlainTextEdit* NamedTextBox(const QString& name, QWidget* parent) { return Named(new QPlainTextEdit(parent), name); }

QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent) {
    return Named(new QPushButton(caption, parent), name);
}

QCheckBox* NamedCheckBox(const QString& name, const QString& caption, QWidget* parent) {
    return Named(new QCheckBox(caption, parent), name);
}

QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setWordWrap(true);
    return label;
}

namespace {

constexpr double kDesignPixelSize = 12.0;

int Scaled(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

}  // namespace

double PlacedLayoutZoom(const QFont& font) { return std::max(1.0, QFontInfo(font).pixelSize() / kDesignPixelSize); }

QRect Zoomed(const QRect& place, double zoom) {
    return {Scaled(place.x(), zoom), Scaled(place.y(), zoom), Scaled(place.width(), zoom),
            Scaled(place.height(), zoom)};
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
