#include "app/fun_tools_pages.h"

#include "ui/funtools/fun_tools_page.h"
#include "ui/funtools/writing_tool_pages.h"
#include "ui/main/birth_fields.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_panel.h"
#include "wiring/deploy_sites.h"

namespace qiming::app {

ui::FunToolsPage* InstallFunToolsPages(ui::MainWindow& window, const data::DeploySettings& deploy,
                                       const core::ThreeTalentsTable& verdicts, fortune::OfflineSources offline,
                                       const QUrl& knowledgeSite) {
    auto* client = new web::PageClient(&window);
    const ui::OnlineToolContext online{*client, wiring::SiteHostsFrom(deploy), offline};
    auto* nameTest = new ui::NameTestPage(
        online, [&window] { return window.Settings().FamilyNameText(); }, verdicts);
    nameTest->SetBirthSource([&window] { return ui::ToCalendarFields(window.Settings().ReadBirthFields()); });
    window.InstallPage(ui::kNameTestPage, nameTest);
    auto* funTools = new ui::FunToolsPage(
        {.online = online, .knowledgeSite = knowledgeSite, .zodiacTextFolder = QStringLiteral(":/zodiac")});
    window.InstallPage(ui::kFunToolsPage, funTools);
    return funTools;
}

}  // namespace qiming::app
