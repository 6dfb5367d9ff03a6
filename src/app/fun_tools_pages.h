#pragma once
// The pages of the online and offline diversions: main page 1 "生辰八字" (the online name
// test) and main page 6 "趣味工具".
#include <QUrl>

#include "core/three_talents.h"
#include "data/deploy_settings.h"
#include "fortune/tool_answers.h"

namespace qiming::ui {
class FunToolsPage;
class MainWindow;
}  // namespace qiming::ui

namespace qiming::app {

// Installs both pages in `window`, sharing one page client owned by the window; the four
// browsers start on `knowledgeSite`. `verdicts` and what `offline` points to must outlive
// the window. Returns page 6, whose clockToolRequested() the program connects to the clock
// tool.
ui::FunToolsPage* InstallFunToolsPages(ui::MainWindow& window, const data::DeploySettings& deploy,
                                       const core::ThreeTalentsTable& verdicts, fortune::OfflineSources offline,
                                       const QUrl& knowledgeSite);

}  // namespace qiming::app
