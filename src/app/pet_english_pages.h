#pragma once
// The pet-name page (9) and the English-name page (7) of the main window.

namespace qiming::ui {
class MainWindow;
}

namespace qiming::app {

void InstallPetAndEnglishPages(ui::MainWindow& window);

}  // namespace qiming::app
