#pragma once
// Small builders for the controls of the fun tools' inner pages: every control carries
// its name as objectName.
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qiming::ui {

QComboBox* NamedList(const QString& name, const QStringList& items, QWidget* parent);
QLineEdit* NamedLineEdit(const QString& name, QWidget* parent);
QPlainTextEdit* NamedTextBox(const QString& name, QWidget* parent);
QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent);
QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent);

}  // namespace qiming::ui
