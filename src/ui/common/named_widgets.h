#pragma once
// The builders every window uses for its controls: each control carries its name as
// objectName (the tests and the page glossary find controls by it). Placed() puts a
// control at a fixed place, for the pages laid out by coordinates; those places were made
// for a font 12 pixels high (9 points at 96 DPI), and ZoomPlacedWidgets enlarges them by
// the same ratio for a larger font (a 120 DPI screen, a larger desktop font), so that
// texts stay whole; they are never made smaller.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QCheckBox;
class QFont;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qiming::ui {

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

template <typename Widget>
Widget* Placed(Widget* widget, const QRect& place) {
    widget->setGeometry(place);
    return widget;
}

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent);
QLineEdit* NamedLineEdit(const QString& name, QWidget* parent);
QPlainTextEdit* NamedTextBox(const QString& name, QWidget* parent);
QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent);
QCheckBox* NamedCheckBox(const QString& name, const QString& caption, QWidget* parent);
// A label that wraps its text at its width.
QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent);

// The ratio of `font`'s pixel size to 12, at least 1.
double PlacedLayoutZoom(const QFont& font);
QRect Zoomed(const QRect& place, double zoom);
QSize Zoomed(const QSize& size, double zoom);
// Every widget below `root` placed by coordinates (its parent has no layout) is moved and
// sized by `zoom`; a widget of fixed size (it paints fixed coordinates) is only moved.
// Call it before the widgets are first shown.
void ZoomPlacedWidgets(QWidget* root, double zoom);

}  // namespace qiming::ui
