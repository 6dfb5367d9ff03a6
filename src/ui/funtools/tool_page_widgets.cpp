#include "ui/funtools/tool_page_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qiming::ui {

namespace {
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
}  // namespace

QString ShownLines(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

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

QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace qiming::ui
