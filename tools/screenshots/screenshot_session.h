#pragma once
// Drives the real main window on a temporary data folder with sample content and saves
// one PNG per view.
#include <QDir>
#include <QString>

#include <functional>

#include "app/application.h"
#include "calendar/clock.h"
#include "platform/desktop.h"
#include "platform/power_control.h"
#include "platform/system_time.h"
#include "ui/common/user_dialogs.h"

class QWidget;

namespace qiming::ui {
class FunToolsPage;
}

namespace qiming::tools {

class ScreenshotSession {
public:
    ScreenshotSession(const QString& dataFolder, const QString& outputFolder);
    // Writes every view; returns the number of files written.
    int Run();

private:
    bool Save(QWidget* widget, const QString& name);
    void WaitMilliseconds(int ms);
    void FillSampleContent();
    void FillNamingModes();
    void WaitUntil(const std::function<bool()>& done);
    void ShowFunPageLoaded(ui::FunToolsPage& funTools, int k);
    void RunBestNamesSearch();
    void FillPetAndEnglishPages();
    void ShowKnowledgeArticle();
    void ShootMainPages();
    void ShootMinimumSize();
    void ShootFunPages();
    void ShootSecondaryWindows();
    void ShootStockDialogs();
    void ShootClockTool();

    QDir out_;
    platform::RecordingDesktop desktop_;
    ui::RecordingDialogs dialogs_;
    // The clock tool shows a fixed moment and never touches the real clock or power.
    calendar::FixedClock clock_{{{2015, 1, 24}, 10, 30, 15}};
    platform::RecordingSystemTime systemTime_;
    platform::RecordingPowerControl power_;
    app::Application program_;
    int written_ = 0;
};

}  // namespace qiming::tools
