#pragma once
// What the combination and poetry pages work with; everything outlives the pages.
#include <string>
#include <vector>

#include "core/three_talents.h"

class QWidget;

namespace qiming::ui {

class FavouritesPage;
class SettingsPanel;
class UserDialogs;

struct NamingModeServices {
    const core::ThreeTalentsTable& verdicts;
    SettingsPanel& settings;  // family name box and the generate button
    FavouritesPage& favourites;
    UserDialogs& dialogs;
};

// Stores the GBK names as favourites and says "增加成功" when every one was written,
// else "增加失败".
void AddFavouritesAndReport(const NamingModeServices& services, QWidget* parent, const std::vector<std::string>& names);

}  // namespace qiming::ui
