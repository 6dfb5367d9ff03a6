/*
 * Drives the combination and poetry naming pages, the busy window, export and printing. Most cases
 * build a MainWindowFixture, set the family name, type into child widgets found by object name,
 * press buttons and use QTRY to wait until the generate button is enabled again or the poetry page
 * has stopped browsing. PoetryFixture instead builds a standalone PoetryPage whose selects pass
 * through RecordingSelectRunner, so a test can compare the exact statements with what the real
 * query service answers from the poems WriteFixturePoems wrote. Messages, failures, save paths and
 * opened addresses go through the fixture's dialogs and desktop members.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "core/text.h"
#include "gbk_test_text.h"
#include "main_window_fixture.h"
#include "queryd/poem_database_writer.h"
#include "remote/statements.h"
#include "ui/common/busy_window.h"
#include "ui/main/name_list_panel.h"
#include "ui/main/name_table_model.h"
#include "ui/main/name_table_printer.h"
#include "ui/main/settings_panel.h"
#include "ui/naming/combination_page.h"
#include "ui/naming/favourites_page.h"
#include "ui/naming/poetry_page.h"

using namespace qiming;
using ui::MainWindow;

namespace {

// Column `column` of every row of a name list.
QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, column)).toString();
    return texts;
}

// Reads one column of the top-level items only; child items of the tree are not visited.
QStringList TreeColumn(const QTreeWidget& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(column);
    return texts;
}

// True while any top-level BusyWindow is visible; once it is hidden or gone the answer is false,
// which lets QTRY wait for it to go away.
bool BusyWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<ui::BusyWindow*>(window) && window->isVisible())
            return true;
    return false;
}

// The export's failure messages (the start-up may add its own about the service).
QStringList ExportFailures(const ui::RecordingDialogs& dialogs) {
    // The pattern is anchored at the start, so only messages beginning with 导出失败： count, and other
    // failures recorded at start-up are left out.
    return dialogs.failures.filter(QRegularExpression("^导出失败："));
}

// ClearAndSelect drops any earlier selection and Rows widens it to the whole row; the current
// index is set as well, so code reading currentIndex, such as the double click emitted with it
// below, sees the same row.
void SelectRow(QTableView* view, int row) {
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->setCurrentIndex(view->model()->index(row, 0));
}

// The poems the browse tests read: two poets of the Tang, a poem with two line breaks; a
// poet of the Song with two poems of one title.
void WriteFixturePoems(const QString& folder) {
    // The database file goes into the folder the fixture hands in, under the name poems.db.
    queryd::PoemDatabaseWriter poems(QDir(folder).filePath("poems.db"));
    QVERIFY(poems.IsOpen());
    // Poet ids are whatever the writer hands out; the browse test reads them back from the poet
    // list instead of assuming them.
    const qint64 libai = poems.PoetId(6, "李白");
    const qint64 dufu = poems.PoetId(6, "杜甫");
    const qint64 sushi = poems.PoetId(7, "苏轼");
    // The <br> separators become line breaks on the page, giving the three-line text checked in
    // poetryBrowseSendsTheStatements.
    QVERIFY(poems.AddPoem(6, libai, "静夜思", "床前明月光<br>疑是地上霜<br>举头望明月"));
    QVERIFY(poems.AddPoem(6, libai, "将进酒", "君不见黄河之水天上来"));
    QVERIFY(poems.AddPoem(6, dufu, "春望", "国破山河在"));
    // Two poems with one poet and one title, so only each row's own poem number can tell them
    // apart.
    QVERIFY(poems.AddPoem(7, sushi, "水调歌头", "落日绣帘卷"));
    QVERIFY(poems.AddPoem(7, sushi, "水调歌头", "明月几时有"));
    // A failing QVERIFY here records the failure and returns only from this helper.
    QVERIFY(poems.Finish());
}

// Passes every statement on to the program's query service and writes it down.
class RecordingSelectRunner final : public remote::SelectRunner {
public:
    // Holds references only, so the service and the list must outlive the runner; PoetryFixture's
    // member order gives that.
    RecordingSelectRunner(remote::QueryService& service, QStringList& statements)
        : real_(service), statements_(statements) {}
    void Select(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                remote::SelectHandler done) override {
        // Recorded before forwarding, so a statement is listed even if no answer ever comes; the
        // text is what remote::SelectStatement builds from the same three parts.
        statements_ << Utf(remote::SelectStatement(table, fields, condition));
        real_.Select(table, fields, condition, context, std::move(done));
    }

private:
    remote::QueryService& real_;
    QStringList& statements_;
};

// Members are built in declaration order: app first, which writes the poems and starts the
// program, then the list the runner writes to, then the runner bound to both; the page, made in
// the constructor, is the first member destroyed.
struct PoetryFixture {
    MainWindowFixture app{WriteFixturePoems};
    QStringList statements;
    RecordingSelectRunner runner{app.program->QueryService(), statements};
    std::unique_ptr<ui::PoetryPage> page;

    PoetryFixture() {
        MainWindow& w = app.window();
        // The page is given the recording runner rather than the service itself, so each of its
        // selects lands in statements.
        page = std::make_unique<ui::PoetryPage>(
            ui::NamingModeServices{NoVerdicts(), w.Settings(), w.Favourites(), app.dialogs}, runner, app.desktop,
            data::ReadDeploySettings(app.folder.path()));
        page->show();
    }
    // A function-local static, so the reference handed to NamingModeServices stays valid for as
    // long as any page holds it.
    static const core::ThreeTalentsTable& NoVerdicts() {
        static const core::ThreeTalentsTable none;
        return none;
    }
    // A browse step has ended once IsBrowsing is false; the wait gives up after 20 seconds.
    void WaitForStep() const { QTRY_VERIFY_WITH_TIMEOUT(!page->IsBrowsing(), 20000); }
};

}  // namespace

class NamingModePagesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the typed text, what the box must hold after generating, the row count and
    // the first names. Letters, spaces and digits are dropped while commas and line breaks stay: 轩
    // and 辉 give 2 × 2 = 4 names, the 21 default characters 21 × 21 = 441, and text with no
    // Chinese clears the box and lists nothing.
    void combinationLists_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("firstNames");
        QTest::newRow("letters, comma, blank, digit")
            << "abc轩，辉 1"
            << "轩，辉" << 4 << QStringList{"王轩轩", "王轩辉", "王辉轩", "王辉辉"};
        QTest::newRow("default text") << "圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇"
                                      << "圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇" << 441
                                      << QStringList{"王圣圣", "王圣诚"};
        QTest::newRow("several lines") << "轩\n辉"
                                       << "轩\n辉" << 4 << QStringList{"王轩轩", "王轩辉"};
        QTest::newRow("ASCII only") << "abc 123"
                                    << "" << 0 << QStringList{};
    }
    void combinationLists() {
        QFETCH(QString, input);
        QFETCH(QString, box);
        QFETCH(int, rows);
        QFETCH(QStringList, firstNames);
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Settings().SetFamilyNameText("王");
        w.Pages()->setCurrentIndex(ui::kCombinationPage);
        auto* characters = Child<QPlainTextEdit>(w, "编辑框名字");
        auto* list = Child<QTableView>(w, "组合模式_超级列表框");
        auto* generate = Child<QPushButton>(w, "按钮生成");
        characters->setPlainText(input);
        generate->click();
        QCOMPARE(characters->toPlainText(), box);
        // The button is disabled as soon as the work starts and enabled again when it ends, which
        // is what the wait below relies on.
        QVERIFY(!generate->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        QCOMPARE(list->model()->rowCount(), rows);
        QCOMPARE(Column(*list->model(), 1).mid(0, firstNames.size()), firstNames);
        QStringList numbers;
        // One number per row, running from 1 to the row count.
        for (int row = 1; row <= rows; ++row)
            numbers << QString::number(row);
        QCOMPARE(Column(*list->model(), 0), numbers);
        if (rows > 0)
            QCOMPARE(Child<QProgressBar>(w, "进度条组合模式")->value(), rows);

        generate->click();  // a second press lists the same rows afresh
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        // Still rows, not twice as many, so the first list was emptied before the second run.
        QCOMPARE(list->model()->rowCount(), rows);
    }

    void combinationMenuAndDoubleClick() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Settings().SetFamilyNameText("王");
        w.Pages()->setCurrentIndex(ui::kCombinationPage);
        Child<QPlainTextEdit>(w, "编辑框名字")->setPlainText("轩辉");
        auto* generate = Child<QPushButton>(w, "按钮生成");
        generate->click();
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        // The actions are used by position: 0 and 1 both ask for the report, 2 adds the selected
        // name to the favourites.
        const QList<QAction*> menu = w.ResultMenu()->actions();
        // Records each reportRequested emission with its arguments, read back below as report[0]
        // and report[1].
        QSignalSpy reports(&w, &MainWindow::reportRequested);

        menu[2]->trigger();  // 加入列表 with no row selected: nothing
        menu[0]->trigger();
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(reports.isEmpty());

        auto* list = Child<QTableView>(w, "组合模式_超级列表框");
        // The rows come out as 王轩轩, 王轩辉, 王辉轩, 王辉辉, so row 1 is 王轩辉.
        SelectRow(list, 1);
        menu[2]->trigger();
        QCOMPARE(f.dialogs.messages, QStringList{"增加成功"});
        // The favourites view is reloaded before its first row is read.
        w.Favourites().LoadFavouritesView();
        QCOMPARE(Utf(w.Favourites().Model().NameAt(0)), QString("王轩辉"));

        const int score = static_cast<ui::NameTableModel*>(list->model())->ScoreAt(1);
        // arg(score, 3) pads the score to three places with spaces: a score of 85 gives 王轩辉【 85分】.
        const QString request = QString("王轩辉【%1分】").arg(score, 3);
        emit list->doubleClicked(list->currentIndex());
        menu[1]->trigger();  // 复制此名 opens the report as a double click does
        menu[0]->trigger();
        // One report each from the double click, action 1 and action 0, all with the same text and
        // false as the second argument.
        QCOMPARE(reports.size(), 3);
        for (const auto& report : reports) {
            QCOMPARE(report[0].toString(), request);
            QCOMPARE(report[1].toBool(), false);
        }
    }

    void poetryBrowseSendsTheStatements() {
        PoetryFixture f;
        // Waits up to 10 seconds until the service's clock reports a time of day, before any
        // browse is started.
        QTRY_VERIFY_WITH_TIMEOUT(f.app.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        ui::PoetryPage& page = *f.page;
        Child<QPushButton>(page, "超级按钮_唐")->click();
        // The busy window is already up when click returns, before any answer has come.
        QVERIFY(BusyWindowShown());
        f.WaitForStep();
        QCOMPARE(f.statements,
                 (QStringList{"select zuo from zuo where  n_id=6", "select z_id from zuo where  n_id=6"}));
        QCOMPARE(TreeColumn(*page.Poets(), 1), (QStringList{"李白", "杜甫"}));
        // The id shown in column 0 is what the next expected statements are built with.
        const QString libaiId = page.Poets()->topLevelItem(0)->text(0);
        QVERIFY(!libaiId.isEmpty());
        QCOMPARE(page.CurrentDynasty(), 6);

        f.statements.clear();
        // The current item is set first, as before the direct ShowTitles call in the next test,
        // then the double click is emitted for it.
        page.Poets()->setCurrentItem(page.Poets()->topLevelItem(0));
        emit page.Poets()->itemDoubleClicked(page.Poets()->topLevelItem(0), 0);
        f.WaitForStep();
        QCOMPARE(f.statements, (QStringList{"select title from poem where id1= 6 and  id2= " + libaiId,
                                            "select id from poem where id1= 6 and  id2= " + libaiId}));
        // Titles are numbered from 1 in column 0, in the order they were written.
        QCOMPARE(TreeColumn(*page.Titles(), 0), (QStringList{"1", "2"}));
        QCOMPARE(TreeColumn(*page.Titles(), 1), (QStringList{"静夜思", "将进酒"}));

        f.statements.clear();
        page.Titles()->setCurrentItem(page.Titles()->topLevelItem(0));
        emit page.Titles()->itemDoubleClicked(page.Titles()->topLevelItem(0), 1);
        f.WaitForStep();
        // by the poem's own number, which the row keeps
        QCOMPARE(page.Titles()->topLevelItem(0)->data(0, ui::PoetryPage::kPoemNumberRole).toString(), QString("1"));
        // The content select carries the number stored on the row under kPoemNumberRole, not the
        // title.
        QCOMPARE(f.statements, QStringList{"select content from poem where id= 1"});
        // Each <br> becomes a line break, and the text ends with one.
        QCOMPARE(page.PoemBox()->toPlainText(), QString("床前明月光\n疑是地上霜\n举头望明月\n"));
        QVERIFY(page.isVisible());
        // QTRY is used because the busy window need not close at once after the last step.
        QTRY_VERIFY(!BusyWindowShown());
    }

    // 苏轼's two 水调歌头: each row opens its own poem, and the names are made of that poem.
    void everyRowOfOneTitleOpensItsOwnPoem() {
        PoetryFixture f;
        QTRY_VERIFY_WITH_TIMEOUT(f.app.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        ui::PoetryPage& page = *f.page;
        // ShowPoets and ShowTitles run the same steps as the dynasty button and the poet double
        // click, without the clicks.
        page.ShowPoets(7);
        f.WaitForStep();
        page.Poets()->setCurrentItem(page.Poets()->topLevelItem(0));
        page.ShowTitles();
        f.WaitForStep();
        QCOMPARE(TreeColumn(*page.Titles(), 1), (QStringList{"水调歌头", "水调歌头"}));
        const QStringList poems{"落日绣帘卷\n", "明月几时有\n"};
        // The two rows share a title, so each must open the poem behind its own number.
        for (int row = 0; row < 2; ++row) {
            page.Titles()->setCurrentItem(page.Titles()->topLevelItem(row));
            emit page.Titles()->itemDoubleClicked(page.Titles()->topLevelItem(row), 1);
            f.WaitForStep();
            QCOMPARE(page.PoemBox()->toPlainText(), poems[row]);
        }
        // Generate works from the text left in the poem box, which is now the second poem's.
        page.Generate();
        QTRY_VERIFY_WITH_TIMEOUT(page.List().Model().rowCount() > 0, 20000);
        // Rows can appear before the run is over, so the test also waits for the generate button
        // to come back.
        QTRY_VERIFY_WITH_TIMEOUT(f.app.window().Settings().GenerateButton()->isEnabled(), 20000);
        const QString family = f.app.window().Settings().FamilyNameText();
        // The family name is cut off by its length; every character left must come from 明月几时有.
        for (int row = 0; row < page.List().Model().rowCount(); ++row) {
            const QString given = Utf(page.List().Model().NameAt(row)).mid(family.size());
            for (const QChar character : given)
                QVERIFY2(QString("明月几时有").contains(character), qPrintable(given));
        }
    }

    void dynastyWithoutPoemsSaysSoAndIsDisabled() {
        PoetryFixture f;
        QTRY_VERIFY_WITH_TIMEOUT(f.app.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        auto* weiJin = Child<QPushButton>(*f.page, "超级按钮_魏晋");
        weiJin->click();
        f.WaitForStep();
        // A dynasty with no poems lists the single row 暂无收录 and its button is disabled, while the
        // other buttons stay enabled and no failure naming 诗词库 is reported.
        QCOMPARE(TreeColumn(*f.page->Poets(), 1), QStringList{"暂无收录"});
        QVERIFY(!weiJin->isEnabled());
        QVERIFY(Child<QPushButton>(*f.page, "超级按钮_唐")->isEnabled());
        QVERIFY(f.app.dialogs.failures.filter("诗词库").isEmpty());
    }

    void serviceWithoutAnswerIsReported() {
        // A runner whose service never answers.
        struct SilentRunner final : remote::SelectRunner {
            void Select(std::string_view, std::string_view, std::string_view, QObject*,
                        remote::SelectHandler done) override {
                // Answers at once with no value, the path taken when the service gives no answer.
                done(std::nullopt);
            }
        } silent;
        MainWindowFixture app;
        MainWindow& w = app.window();
        ui::PoetryPage page(
            ui::NamingModeServices{PoetryFixture::NoVerdicts(), w.Settings(), w.Favourites(), app.dialogs}, silent,
            app.desktop, data::ReadDeploySettings(app.folder.path()));
        Child<QPushButton>(page, "超级按钮_唐")->click();
        QTRY_VERIFY(!page.IsBrowsing());
        // (The program itself, started without poems.db, has also said so.)
        QCOMPARE(app.dialogs.failures.filter("诗词库服务"), QStringList{ui::PoetryPage::kServiceFailed});
        QCOMPARE(page.Poets()->topLevelItemCount(), 0);
        // Unlike a dynasty without poems, the button stays enabled after the failure, and no poets
        // are listed.
        QVERIFY(Child<QPushButton>(page, "超级按钮_唐")->isEnabled());
    }

    void browseStepHidesTheMainWindowUntilTheReply() {
        MainWindowFixture f(WriteFixturePoems);
        MainWindow& w = f.window();
        QTRY_VERIFY_WITH_TIMEOUT(f.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        Child<QPushButton>(w, "超级按钮_唐")->click();
        // The click hides the main window and shows the busy window before returning; the main
        // window comes back with the reply.
        QVERIFY(!w.isVisible());
        QVERIFY(BusyWindowShown());
        QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), 20000);
        QTRY_VERIFY(!BusyWindowShown());
        QCOMPARE(TreeColumn(*Child<QTreeWidget>(w, "超级列表框诗人"), 1), (QStringList{"李白", "杜甫"}));
    }

    void busyWindowCountsAndClosesItself() {
        // Made with new because the window is expected to delete itself; the QPointer turns null
        // when it does.
        auto* busy = new ui::BusyWindow;
        QPointer<ui::BusyWindow> alive(busy);
        QCOMPARE(busy->size(), QSize(109, 73));
        QCOMPARE(busy->Counter()->text(), QString("000%"));
        busy->show();
        QTRY_VERIFY(busy->Ticks() > 0);
        // Once ticking, the counter shows the tick count followed by %.
        QCOMPARE(busy->Counter()->text(), QString::number(busy->Ticks()) + "%");
        // The remaining ticks of 10 ms each, stepped instead of waited for.
        auto* timer = busy->findChild<QTimer*>("时钟忙碌");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10);
        // The timer is stopped and its timeout signal emitted directly, one tick per call, until
        // the last tick or until the window is gone; alive is checked first, so busy is not read
        // after deletion.
        timer->stop();
        while (alive && busy->Ticks() < ui::BusyWindow::kLastTick)
            QMetaObject::invokeMethod(timer, "timeout");
        // At the last tick the counter reads 2000%.
        QCOMPARE(busy->Counter()->text(), QString("2000%"));
        // QTRY keeps the event loop running while waiting for the window to be deleted.
        QTRY_VERIFY(alive.isNull());
    }

    void poetryNamesFollowTheElementGroups() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Settings().SetFamilyNameText("王");
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        auto* poem = Child<QPlainTextEdit>(w, "编辑框诗内容");
        auto* list = Child<QTableView>(w, "超级列表框诗词模式");
        auto* generate = Child<QPushButton>(w, "按钮生成");
        // Five different characters, 坤 炎 江 林 鑫, give 5 × 5 = 25 names; punctuation, the line break
        // and repeats add none.
        poem->setPlainText("坤炎，江林。\n鑫坤坤");
        generate->click();
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        QCOMPARE(list->model()->rowCount(), 25);
        QStringList firsts;
        for (const QString& name : Column(*list->model(), 1))
            if (!firsts.contains(name.mid(1, 1)))
                firsts << name.mid(1, 1);
        // The first characters do not come in their order in the poem: they follow the element
        // groups the test is named for, with 鑫 first.
        QCOMPARE(firsts, (QStringList{"鑫", "林", "江", "炎", "坤"}));
        QCOMPARE(Column(*list->model(), 0).first(), QString("1"));
        QCOMPARE(Child<QProgressBar>(w, "进度条诗词模式")->value(), 25);

        // One character, 林, gives the single name 王林林, and nothing from the first text is left.
        poem->setPlainText("林林");  // the second poem's characters only
        generate->click();
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        QCOMPARE(Column(*list->model(), 1), QStringList{"王林林"});
    }

    void poetryButtonsAndMenu() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Settings().SetFamilyNameText("王");
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        Child<QPlainTextEdit>(w, "编辑框诗内容")->setPlainText("林江");
        auto* generate = Child<QPushButton>(w, "按钮生成");
        generate->click();
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        auto* list = Child<QTableView>(w, "超级列表框诗词模式");
        const QList<QAction*> menu = w.ResultMenu()->actions();

        // With nothing selected the search still opens an address, with an empty query, and that
        // is the first recorded entry.
        Child<QPushButton>(w, "按钮百度搜一下")->click();  // nothing selected: empty query
        menu[1]->trigger();                                // 复制此名: nothing
        menu[2]->trigger();                                // 加入列表: nothing
        QVERIFY(f.dialogs.messages.isEmpty());

        // From 林江 the rows are 王林林, 王林江, 王江林, 王江江, so row 1 is 王林江, the name searched, copied and
        // added below.
        SelectRow(list, 1);
        Child<QPushButton>(w, "按钮百度搜一下")->click();
        // Both addresses end with these same fixed parameters.
        const QString tail = "&rsv_spt=1&issp=1&rsv_bp=0&ie=utf-8&tn=baiduhome_pg&inputT=5296";
        QCOMPARE(f.desktop.opened, (QStringList{"https://www.baidu.com/s?wd=" + tail,
                                                "https://www.baidu.com/s?wd=%E7%8E%8B%E6%9E%97%E6%B1%9F" + tail}));
        menu[1]->trigger();
        QCOMPARE(f.dialogs.messages, QStringList{"复制成功"});
        menu[2]->trigger();
        QCOMPARE(f.dialogs.messages.last(), QString("增加成功"));

        list->selectAll();
        Child<QPushButton>(w, "按钮3")->click();  // 收藏所选: every selected row
        QCOMPARE(f.dialogs.messages.last(), QString("增加成功"));
        QCOMPARE(f.program->Database().IsOpen(), true);
        w.Favourites().LoadFavouritesView();
        // Four names, with 王林江, already added from the menu, listed only once.
        QCOMPARE(Column(w.Favourites().Model(), 1), (QStringList{"王林江", "王林林", "王江林", "王江江"}));
    }

    void poetryExport_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // A name typed without an extension is written with .xlsx added.
        QTest::newRow("with extension") << "names.xlsx"
                                        << "names.xlsx";
        QTest::newRow("without extension") << "names"
                                           << "names.xlsx";
    }
    void poetryExport() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Settings().SetFamilyNameText("王");
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        Child<QPlainTextEdit>(w, "编辑框诗内容")->setPlainText("林江");
        auto* generate = Child<QPushButton>(w, "按钮生成");
        generate->click();
        QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), 20000);
        // savePath is the answer the save dialog gives.
        f.dialogs.savePath = QDir(f.folder.path()).filePath(typed);
        Child<QPushButton>(w, "按钮导出1")->click();
        QCOMPARE(ExportFailures(f.dialogs), QStringList{});
        QVERIFY(QFile::exists(QDir(f.folder.path()).filePath(written)));

        f.dialogs.savePath = QDir(f.folder.path()).filePath("no/such/folder/x.xlsx");
        Child<QPushButton>(w, "按钮导出1")->click();
        // A path through folders that do not exist fails, and exactly one export failure is
        // recorded.
        QCOMPARE(ExportFailures(f.dialogs).size(), 1);
    }

    void printsTheListToPdf() {
        core::ThreeTalentsTable verdicts;
        ui::NameTableModel model(verdicts);
        // 200 rows of one name, enough for the printed list to run past one page.
        model.AppendNames(std::vector<std::string>(200, core::Utf8ToGbk("王林江")));
        QTemporaryDir folder;
        const QString path = folder.filePath("list.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const int pages = ui::PrintNameTable(printer, ui::PoetryPage::kPrintTitle, model);
        QVERIFY(pages > 1);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Every /Type /Pages entry also matches /Type /Page, so those are taken off: with 3 pages
        // and one page tree, 4 minus 1 gives 3.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), qsizetype(pages));
    }

    void printButtonOpensThePreview() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        Child<QPushButton>(w, "按钮打印")->click();
        // The preview widget is found by its object name and closed once it has been shown.
        QWidget* preview = Child<QWidget>(w, "打印机1");
        QTRY_VERIFY(preview->isVisible());
        preview->close();
    }
};

// QTEST_MAIN creates the application and runs each private slot in order; a slot ending in _data
// feeds rows to the test of the same name, which runs once per row.
QTEST_MAIN(NamingModePagesTest)
#include "naming_mode_pages_test.moc"
