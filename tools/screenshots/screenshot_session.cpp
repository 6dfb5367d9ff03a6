#include "screenshot_session.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include "sample_poems.h"
#include "ui/clock/card_page.h"
#include "ui/clock/clock_tool_window.h"
#include "ui/common/entry_list_model.h"
#include "ui/funtools/fun_tools_page.h"
#include "ui/main/main_window.h"
#include "ui/main/name_table_model.h"
#include "ui/main/name_table_printer.h"
#include "ui/main/results_page.h"
#include "ui/main/settings_panel.h"
#include "ui/naming/best_names_page.h"
#include "ui/naming/favourites_page.h"
#include "ui/naming/poetry_page.h"
#include "ui/windows/contact_window.h"
#include "ui/windows/eight_characters_window.h"
#include "ui/windows/report_window.h"

namespace qiming::tools {

namespace {

constexpr int kBrowserLoadMilliseconds = 10000;
constexpr int kBrowserPaintMilliseconds = 1500;

}  // namespace

ScreenshotSession::ScreenshotSession(const QString& dataFolder, const QString& outputFolder)
    : out_(outputFolder), program_(WithSamplePoems(dataFolder), desktop_, dialogs_) {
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
    RunBestNamesSearch();
}

void ScreenshotSession::RunBestNamesSearch() {
    ui::MainWindow& window = program_.Window();
    window.Settings().SetFamilyNameText(QStringLiteral("王"));
    window.findChild<QRadioButton*>(QStringLiteral("单选框选择男"))->setChecked(true);
    window.findChild<QComboBox*>(QStringLiteral("组合框设置名字个数"))->setCurrentText(QStringLiteral("三字"));
    ui::BestNamesPage& page = window.BestNames();
    QEventLoop loop;
    QObject::connect(&page, &ui::BestNamesPage::searchFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    page.StartButton()->click();
    loop.exec();
    page.View()->selectRow(0);
}

// Shows fun page k. A browser the page creates on its first showing is waited for until
// its page has loaded (at most 10 s) and then a moment more, as it paints after loading;
// taken at once, the picture would show an empty box.
void ScreenshotSession::ShowFunPageLoaded(ui::FunToolsPage& funTools, int k) {
    const QList<QWebEngineView*> before = funTools.findChildren<QWebEngineView*>();
    QEventLoop loop;
    int loading = 0;
    QTimer::singleShot(kBrowserLoadMilliseconds, &loop, &QEventLoop::quit);
    funTools.ShowFunPage(k);
    for (QWebEngineView* browser : funTools.findChildren<QWebEngineView*>()) {
        if (before.contains(browser))
            continue;
        ++loading;
        QObject::connect(browser, &QWebEngineView::loadFinished, &loop, [&loop, &loading] {
            if (--loading == 0)
                loop.quit();
        });
    }
    if (loading == 0)
        return;
    loop.exec();
    WaitMilliseconds(kBrowserPaintMilliseconds);
}

void ScreenshotSession::WaitUntil(const std::function<bool()>& done) {
    for (int waited = 0; waited < 20000 && !done(); waited += 50)
        WaitMilliseconds(50);
}

void ScreenshotSession::FillNamingModes() {
    ui::MainWindow& window = program_.Window();
    QPushButton* generate = window.Settings().GenerateButton();
    window.Pages()->setCurrentIndex(ui::kCombinationPage);
    generate->click();
    WaitUntil([generate] { return generate->isEnabled(); });

    auto* poetry = window.findChild<ui::PoetryPage*>();
    window.Pages()->setCurrentIndex(ui::kPoetryPage);
    poetry->ShowPoets(6);
    WaitUntil([poetry] { return !poetry->IsBrowsing(); });
    poetry->Poets()->setCurrentItem(poetry->Poets()->topLevelItem(0));
    poetry->ShowTitles();
    WaitUntil([poetry] { return !poetry->IsBrowsing(); });
    poetry->Titles()->setCurrentItem(poetry->Titles()->topLevelItem(0));
    poetry->ShowPoem();
    WaitUntil([poetry] { return !poetry->IsBrowsing(); });
    generate->click();
    WaitUntil([generate] { return generate->isEnabled(); });
}

// Page 7 lists the boys' English names, page 9 a run of 【AA型】 pet names.
void ScreenshotSession::FillPetAndEnglishPages() {
    ui::MainWindow& window = program_.Window();
    window.Pages()->setCurrentIndex(ui::kEnglishPage);
    window.Settings().GenerateButton()->click();
    window.Pages()->setCurrentIndex(ui::kPetNamePage);
    window.Settings().GenerateButton()->click();
    WaitMilliseconds(1000);
}

// Page 5 with its tree filled and the third article shown.
void ScreenshotSession::ShowKnowledgeArticle() {
    ui::MainWindow& window = program_.Window();
    window.TriggerToolbar(ui::ToolbarButton::Knowledge);
    WaitMilliseconds(500);
    if (auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("树型框1")); tree && tree->topLevelItemCount() > 2)
        tree->setCurrentItem(tree->topLevelItem(2));
    WaitMilliseconds(3000);
}

void ScreenshotSession::ShootMainPages() {
    ui::MainWindow& window = program_.Window();
    for (int page = 0; page < ui::kPageCount; ++page) {
        window.Pages()->setTabVisible(page, true);
        window.Pages()->setCurrentIndex(page);
        Save(&window, QStringLiteral("main-%1.png").arg(page));
    }
}

// Every page again with the window at its minimum size, where nothing may be clipped.
void ScreenshotSession::ShootMinimumSize() {
    ui::MainWindow& window = program_.Window();
    const QSize normal = window.size();
    window.resize(window.minimumSize().expandedTo(window.minimumSizeHint()));
    for (int page = 0; page < ui::kPageCount; ++page) {
        window.Pages()->setCurrentIndex(page);
        Save(&window, QStringLiteral("minimum-%1.png").arg(page));
    }
    window.resize(normal);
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
        ShowFunPageLoaded(*funTools, k);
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
    window.TriggerToolbar(ui::ToolbarButton::EightCharacters);
    if (auto* bazi = window.findChild<ui::EightCharactersWindow*>()) {
        WaitMilliseconds(500);
        Save(bazi, QStringLiteral("bazi.png"));
        bazi->close();
    }
    ui::ContactWindow contact(QStringLiteral("https://example.org/qiming"), QStringLiteral("im:qiming"), desktop_);
    contact.show();
    Save(&contact, QStringLiteral("contact.png"));
}

// Qt's own dialogs as the program opens them: the save dialog and the print preview of
// the favourites list, in Chinese when Qt's translations are installed.
void ScreenshotSession::ShootStockDialogs() {
    ui::MainWindow& window = program_.Window();
    QFileDialog save(&window);
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setNameFilter(QStringLiteral("*.txt"));
    save.setDirectory(out_);
    save.show();
    Save(&save, QStringLiteral("dialog-save.png"));
    save.close();

    QPrintPreviewDialog preview(&window);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&window](QPrinter* printer) {
        ui::PrintNameTable(*printer, QStringLiteral("自选列表"), window.Favourites().Model());
    });
    preview.resize(900, 700);
    preview.show();
    WaitMilliseconds(300);
    Save(&preview, QStringLiteral("dialog-print-preview.png"));
    preview.close();
}

void ScreenshotSession::ShootClockTool() {
    ui::ClockToolWindow tool({clock_, systemTime_, power_, dialogs_});
    tool.show();
    for (int page = ui::ClockToolWindow::kLunarPage; page <= ui::ClockToolWindow::kTasksPage; ++page) {
        tool.Pages()->setCurrentIndex(page);
        Save(&tool, QStringLiteral("clock-%1.png").arg(page));
    }
    tool.Pages()->setCurrentIndex(ui::ClockToolWindow::kCardPage);
    tool.Card().ToggleConverters();
    Save(&tool, QStringLiteral("clock-2-converters.png"));
    tool.Card().ShowSolarTerms();
    Save(&tool, QStringLiteral("clock-2-terms.png"));
    tool.close();
}

int ScreenshotSession::Run() {
    program_.Show();
    Save(&program_.Window(), QStringLiteral("main-10.png"));  // the first frame
    program_.FinishStarting();
    FillSampleContent();
    FillNamingModes();
    FillPetAndEnglishPages();
    ShowKnowledgeArticle();
    ShootMainPages();
    ShootMinimumSize();
    ShootFunPages();
    ShootSecondaryWindows();
    ShootStockDialogs();
    ShootClockTool();
    return written_;
}

}  // namespace qiming::tools
