#pragma once
// The combination page (2) and the poetry page (8) of the main window.
#include "core/three_talents.h"
#include "data/deploy_settings.h"

namespace qiming::platform {
class Desktop;
}
namespace qiming::remote {
class QueryService;
}
namespace qiming::ui {
class MainWindow;
class UserDialogs;
}  // namespace qiming::ui

namespace qiming::app {

void InstallCombinationAndPoetryPages(ui::MainWindow& window, const core::ThreeTalentsTable& verdicts,
                                      remote::QueryService& queryService, const data::DeploySettings& deploy,
                                      platform::Desktop& desktop, ui::UserDialogs& dialogs);

}  // namespace qiming::app
