#pragma once
// Small builders for the controls of the fun tools' inner pages: every control carries
// its name as objectName.
#include <QString>
#include <QStringList>

#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qiming::ui {

// UTF-8 text with "\r\n" line breaks as a text box shows it, with "\n" breaks.
QString ShownLines(std::string_view utf8);

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent);
QLineEdit* NamedLineEdit(const QString& name, QWidget* parent);
QPlainTextEdit* NamedTextBox(const QString& name, QWidget* parent);
QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent);
QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent);

}  // namespace qiming::ui
