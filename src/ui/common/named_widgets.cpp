#include "ui/common/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qiming::ui {

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    return list;
}

QLineEdit* NamedLineEdit(const QString& name, QWidget* parent) { return Named(new QLineEdit(parent), name); }

QPlainTextEdit* NamedTextBox(const QString& name, QWidget* parent) {
    return Named(new QPlainTextEdit(parent), name);
}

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

}  // namespace qiming::ui
