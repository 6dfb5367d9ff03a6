#include "app/pet_english_pages.h"

#include "ui/main/main_window.h"
#include "ui/main/settings_panel.h"
#include "ui/naming/english_names_page.h"
#include "ui/naming/pet_name_page.h"

namespace qiming::app {

void InstallPetAndEnglishPages(ui::MainWindow& window) {
    ui::SettingsPanel& settings = window.Settings();
    window.InstallPage(ui::kPetNamePage, new ui::PetNamePage([&settings] { return settings.FamilyNameText(); },
                                                             settings.GenerateButton()));
    window.InstallPage(ui::kEnglishPage, new ui::EnglishNamesPage([&settings] { return settings.SelectedSex(); }));
}

}  // namespace qiming::app
