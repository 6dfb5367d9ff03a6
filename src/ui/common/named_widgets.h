#pragma once
// The builders every window uses for its controls: each control carries its name as
// objectName (the tests and the page glossary find controls by it). Placed() puts a
// control at a fixed place, for the pages laid out by coordinates.
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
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

}  // namespace qiming::ui
