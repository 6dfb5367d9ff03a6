#include "ui/common/clipboard_copy.h"

#include <QApplication>
#include <QClipboard>

#include "ui/common/user_dialogs.h"

namespace qiming::ui {

void CopyAndReport(UserDialogs& dialogs, QWidget* parent, const QString& text) {
    if (text.isEmpty())
        return;
    QApplication::clipboard()->setText(text);
    if (QApplication::clipboard()->text() == text)
        dialogs.Inform(parent, QStringLiteral("瑞禾清嘉起名软件"), QStringLiteral("复制成功"));
}

}  // namespace qiming::ui
