#include "ui/common/name_source_message.h"

#include <QString>

#include "qtgbk/gbk_qstring.h"
#include "quality/quality_texts.h"
#include "ui/common/user_dialogs.h"

namespace qiming::ui {

void ShowNameSource(UserDialogs& dialogs, QWidget* parent, const std::string& gbkFullName) {
    if (gbkFullName.empty())
        return;
    const std::string text = quality::SourceDetailText(quality::CheckName(gbkFullName));
    dialogs.Inform(parent, QStringLiteral("查看出处") + QStringLiteral("：") + qtgbk::FromGbk(gbkFullName),
                   QString::fromStdString(text));
}

}  // namespace qiming::ui
