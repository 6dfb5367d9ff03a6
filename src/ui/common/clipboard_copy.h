#pragma once
// "复制此名": puts a text on the clipboard and says "复制成功" when the clipboard took it.
#include <QString>

class QWidget;

namespace qiming::ui {

class UserDialogs;

void CopyAndReport(UserDialogs& dialogs, QWidget* parent, const QString& text);

}  // namespace qiming::ui
