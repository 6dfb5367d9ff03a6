#pragma once
// Texts from outside the program in the program's Chinese: Qt's own (the stock message
// boxes and file dialogs, their buttons, the print dialog and the print preview) from Qt's
// qtbase_zh_CN catalogue in the system's translations folder (Debian:
// qt6-translations-l10n), whatever the system's locale; and the system's failures, given
// in Chinese with the system's own reason in brackets.
#include <QString>

class QCoreApplication;

namespace qiming::ui {

// Installs qtbase_zh_CN on `application` and makes Chinese (China) the default locale;
// false when the catalogue cannot be loaded (the dialogs then stay in English).
bool InstallChineseQtTexts(QCoreApplication& application);

// A failure of the system in the program's words: `what` (Chinese) followed by the
// system's own reason in brackets, "无法写入文件（Permission denied）". No brackets when
// the system gives no reason.
QString WithSystemReason(const QString& what, const QString& systemReason);

}  // namespace qiming::ui
