/*
 * Drives the knowledge tab of a real main window through MainWindowFixture and checks that its
 * title tree is filled only once. The tab can be reached by the toolbar, by a click on the tab
 * bar, or by repeated presses while filling is still under way. Filling happens after the switch
 * returns, so each test waits with QTRY_COMPARE until the tree holds 366 titles before acting on
 * it. The last two tests select titles. They check that the browser widget is created only then,
 * and that the embedded knowledge site is asked for the chosen article.
 */
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "knowledge/knowledge_content.h"
#include "knowledge/knowledge_site.h"
#include "main_window_fixture.h"
#include "ui/common/web_views.h"
#include "ui/main/knowledge_page.h"

using namespace qiming;

namespace {

// Site-relative path of the article behind the third title; the browser address is expected to be
// the program's knowledge base URL with this appended.
constexpr char kThirdArticle[] = "/P20090828/page2/2009_05_09_3.htm";

QTreeWidget* KnowledgeTree(const ui::MainWindow& window) { return Child<QTreeWidget>(window, "树型框1"); }

ui::KnowledgePage& Page(const ui::MainWindow& window) { return *Child<ui::KnowledgePage>(window, QString()); }

// True when path is among the paths the site reports as requested; the list is copied on every
// call, and QTRY_VERIFY calls it repeatedly while polling.
bool Requested(const knowledge::KnowledgeSite& site, const std::string& path) {
    const std::vector<std::string> paths = site.RequestedPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

class KnowledgePageTest : public QObject {
    Q_OBJECT
private slots:
    void toolbarButtonShowsThePageAndFillsTheTreeOnce() {
        MainWindowFixture f;
        ui::MainWindow& w = f.window();
        QTreeWidget* tree = KnowledgeTree(w);
        QCOMPARE(tree->topLevelItemCount(), 0);
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kKnowledgePage));
        // Polled because filling completes after TriggerToolbar returns; the tree ends with one
        // top-level item per knowledge title, 366 in all.
        QTRY_COMPARE(tree->topLevelItemCount(), 366);
        const auto& titles = knowledge::KnowledgeTitles();
        for (int index = 0; index < tree->topLevelItemCount(); ++index) {
            QCOMPARE(tree->topLevelItem(index)->text(0), titles[static_cast<std::size_t>(index)].title);
            // Each item carries its 1-based position in UserRole: row 0 holds 1 and row 365 holds
            // 366.
            QCOMPARE(tree->topLevelItem(index)->data(0, Qt::UserRole).toInt(), index + 1);
        }
        auto* page = qobject_cast<ui::KnowledgePage*>(w.Pages()->widget(ui::kKnowledgePage));
        QVERIFY(page);
        // The spy is attached only after the first fill has finished, so any emission it records
        // would mean a second fill.
        QSignalSpy filled(page, &ui::KnowledgePage::knowledgeTreeFilled);
        w.TriggerToolbar(ui::ToolbarButton::Naming);
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kKnowledgePage));
        // Coming back to the page must not restart filling, and the tree keeps exactly the 366
        // items from the first fill rather than gaining more.
        QVERIFY(!page->IsFillingTree());
        QCOMPARE(filled.size(), 0);
        QCOMPARE(tree->topLevelItemCount(), 366);
    }

    void tabOpenedDirectlyFillsTheTreeOnce() {
        MainWindowFixture f;
        ui::MainWindow& w = f.window();
        QTabBar* tabs = w.Pages()->tabBar();
        QVERIFY(tabs->isVisible());
        // Clicks the centre of the knowledge tab itself, so the page is shown through the tab
        // widget rather than through TriggerToolbar.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ui::kKnowledgePage).center());
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kKnowledgePage));
        QTRY_COMPARE(KnowledgeTree(w)->topLevelItemCount(), 366);
        QCOMPARE(KnowledgeTree(w)->topLevelItem(365)->data(0, Qt::UserRole).toInt(), 366);
        w.Pages()->setCurrentIndex(0);
        // After leaving and returning through the toolbar, the fill done for the tab-bar click
        // counts as finished and no new one starts.
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QVERIFY(!Page(w).IsFillingTree());
        QCOMPARE(KnowledgeTree(w)->topLevelItemCount(), 366);
    }

    void pressesWhileTheTreeIsFillingFillItOnce() {
        MainWindowFixture f;
        ui::MainWindow& w = f.window();
        QSignalSpy filled(&Page(w), &ui::KnowledgePage::knowledgeTreeFilled);
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        // Three presses before the event loop runs: only one fill may take place, shown by exactly
        // one knowledgeTreeFilled emission.
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QTRY_COMPARE(filled.size(), 1);
        QVERIFY(!Page(w).IsFillingTree());
        QCOMPARE(KnowledgeTree(w)->topLevelItemCount(), 366);
    }

    void browserIsCreatedForTheFirstArticle() {
        MainWindowFixture f;
        ui::MainWindow& w = f.window();
        // The browser widget exists neither before the page is shown nor after the tree is filled;
        // selecting a title is what creates it.
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("超文本浏览框3")));
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QTRY_COMPARE(KnowledgeTree(w)->topLevelItemCount(), 366);
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("超文本浏览框3")));
        KnowledgeTree(w)->setCurrentItem(KnowledgeTree(w)->topLevelItem(0));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("超文本浏览框3")));
    }

    void selectingTheThirdTitleRequestsItsArticle() {
        MainWindowFixture f;
        ui::MainWindow& w = f.window();
        const knowledge::KnowledgeSite* site = f.program->EmbeddedKnowledgeSite();
        QVERIFY(site);
        w.TriggerToolbar(ui::ToolbarButton::Knowledge);
        QTRY_COMPARE(KnowledgeTree(w)->topLevelItemCount(), 366);
        KnowledgeTree(w)->setCurrentItem(KnowledgeTree(w)->topLevelItem(2));
        auto* browser = w.findChild<QWidget*>(QStringLiteral("超文本浏览框3"));
        QVERIFY(browser);
        // The article loads through the web engine and can be slow, hence the 30-second limit.
        QTRY_VERIFY_WITH_TIMEOUT(Requested(*site, kThirdArticle), 30000);
        QCOMPARE(browser->metaObject()->className(), "QWebEngineView");  // the engine plugin loaded
        // The view's address settles on the base URL joined with the article path, so it is polled
        // rather than compared once.
        QTRY_COMPARE(ui::WebViewAddress(browser).toString(),
                     QString::fromStdString(f.program->KnowledgeBaseUrl() + kThirdArticle));
    }
};

QTEST_MAIN(KnowledgePageTest)
#include "knowledge_page_test.moc"
