#include "ui/naming/naming_mode_services.h"

#include <QString>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/user_dialogs.h"
#include "ui/naming/favourites_page.h"

namespace qiming::ui {

void AddFavouritesAndReport(const NamingModeServices& services, QWidget* parent,
                            const std::vector<std::string>& names) {
    bool allWritten = true;
    for (const std::string& name : names)
        allWritten = services.favourites.AddFavourite(qtgbk::FromGbk(name)) && allWritten;
    services.dialogs.Inform(parent, QStringLiteral("瑞禾清嘉起名软件"),
                            allWritten ? QStringLiteral("增加成功") : QStringLiteral("增加失败"));
}

}  // namespace qiming::ui
