#include "screenshot_session.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "ui/contact_window.h"
#include "ui/eight_characters_window.h"
#include "ui/report_window.h"
#include "ui/favourites_page.h"
#include "ui/fun_tools_page.h"
#include "ui/main_window.h"
#include "ui/results_page.h"
#include "ui/entry_list_model.h"
#include "ui/settings_panel.h"

namespace qiming::tools {

ScreenshotSession::ScreenshotSession(const QString& dataFolder, const QString& outputFolder)
    : out_(outputFolder), program_(dataFolder, desktop_, dialogs_) {
    out_.mkpath(QStringLiteral("."));
}

bool ScreenshotSession::Save(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    const bool saved = widget->grab().save(out_.filePath(name));
    written_ += saved ? 1 : 0;
    return saved;
}

void ScreenshotSession::WaitMilliseconds(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScreenshotSession::FillSampleContent() {
    ui::MainWindow& window = program_.Window();
    window.Settings().SetFamilyNameText(QStringLiteral("王"));
    window.Pages()->setCurrentIndex(ui::kNamingPage);
    window.Settings().GenerateButton()->click();
    WaitMilliseconds(1500);
    window.Settings().StopButton()->click();
    ui::ResultsPage& results = window.Results();
    for (int row = 0; row < 2 && row < results.Results().rowCount(); ++row)
        results.AddToPickBox(results.Results().EntryAt(row));
    window.Favourites().AddFavourite(QStringLiteral("王子轩"));
    window.Favourites().AddFavourite(QStringLiteral("王浩然"));
    window.Favourites().AddFavourite(QStringLiteral("王雨桐"));
}

void ScreenshotSession::ShootMainPages() {
    ui::MainWindow& window = program_.Window();
    for (int page = 0; page <= ui::kWelcomePage; ++page) {
        window.Pages()->setTabVisible(page, true);
        window.Pages()->setCurrentIndex(page);
        Save(&window, QStringLiteral("main-%1.png").arg(page));
    }
}

void ScreenshotSession::ShootFunPages() {
    ui::MainWindow& window = program_.Window();
    window.Pages()->setCurrentIndex(ui::kFunToolsPage);
    auto* funTools = window.findChild<ui::FunToolsPage*>();
    if (auto* animals = window.findChild<QComboBox*>(QStringLiteral("组合框生肖人士运程"))) {
        animals->setCurrentIndex(4);  // the dragon's year text
        emit animals->activated(4);
    }
    for (int k = 0; funTools && k < ui::kFunPageCount; ++k) {
        funTools->ShowFunPage(k);
        Save(&window, QStringLiteral("fun-%1.png").arg(k));
    }
}

void ScreenshotSession::ShootSecondaryWindows() {
    ui::MainWindow& window = program_.Window();
    window.Settings().SetBirthFields({"2014", "03", "08", "09", "05"});
    emit window.reportRequested(QStringLiteral("王子轩【 70分】"), false);
    if (auto* report = window.findChild<ui::ReportWindow*>()) {
        Save(report, QStringLiteral("report.png"));
        report->close();
    }
    window.TriggerToolbar(11);
    if (auto* bazi = window.findChild<ui::EightCharactersWindow*>()) {
        WaitMilliseconds(500);
        Save(bazi, QStringLiteral("bazi.png"));
        bazi->close();
    }
    ui::ContactWindow contact(QStringLiteral("https://example.org/qiming"), QStringLiteral("im:qiming"), desktop_);
    contact.show();
    Save(&contact, QStringLiteral("contact.png"));
}

int ScreenshotSession::Run() {
    program_.Show();
    Save(&program_.Window(), QStringLiteral("main-10.png"));
    FillSampleContent();
    ShootMainPages();
    ShootFunPages();
    ShootSecondaryWindows();
    return written_;
}

}  // namespace qiming::tools
