#pragma once
// Drives the real main window on a temporary data folder with sample content and saves
// one PNG per view.
#include <QDir>
#include <QString>

#include "app/application.h"
#include "platform/desktop.h"
#include "ui/user_dialogs.h"

class QWidget;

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
    void ShootMainPages();
    void ShootFunPages();
    void ShootSecondaryWindows();

    QDir out_;
    platform::RecordingDesktop desktop_;
    ui::RecordingDialogs dialogs_;
    app::Application program_;
    int written_ = 0;
};

}  // namespace qiming::tools
