/*
 * Tests the 优选名字 page through a fresh MainWindowFixture in each test, finding widgets by their
 * object names. A test fills in the family name, sex and name length, presses 开始优选 and waits up to
 * 20 s for searchFinished. It then reads the table model cell by cell: column 0 the serial number,
 * 1 the name, 7 the score, 8 to 13 the titled quality columns. The checks cover the page layout,
 * the score and avoided-name filters, rank weights, flagged names, sorting, the favourable-element
 * column, the result menu, restarting, and closing during a search.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QThreadPool>
#include <QtTest>

#include "data/favourites_store.h"
#include "main_window_fixture.h"
#include "ui/main/settings_panel.h"
#include "ui/naming/best_names_model.h"
#include "ui/naming/best_names_page.h"

using namespace qiming;
using ui::MainWindow;

namespace {

// Family 王, the girls' pool, two-character names: a small search (416 names at most).
void ChooseSmallSearch(MainWindow& window) {
    Child<QLineEdit>(window, "编辑框_姓1")->setText("王");
    Child<QRadioButton>(window, "单选框选择女")->setChecked(true);
    Child<QComboBox>(window, "组合框设置名字个数")->setCurrentText("二字");
    window.Pages()->setCurrentIndex(ui::kBestNamesPage);
}

// Presses 开始优选 and waits for the search to finish; false when it did not in time.
bool Search(MainWindow& window) {
    // The spy is attached before the click, so it records the searchFinished emission that the
    // click leads to.
    QSignalSpy finished(&window.BestNames(), &ui::BestNamesPage::searchFinished);
    Child<QPushButton>(window, "按钮开始优选")->click();
    return finished.wait(20000);
}

// Reads the display text of a cell.
QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

}  // namespace

class BestNamesPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageElevenFollowsTheWelcomePage() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        // There are twelve tabs, and the table has 14 columns. The six titles read from column 8
        // onward show that the quality columns are 8 to 13.
        QCOMPARE(w.Pages()->count(), 12);
        QCOMPARE(w.Pages()->tabText(ui::kWelcomePage), QString("介绍"));
        QCOMPARE(w.Pages()->tabText(ui::kBestNamesPage), QString("优选名字"));
        QCOMPARE(w.Pages()->widget(ui::kBestNamesPage)->objectName(), QString("页面11"));
        QCOMPARE(Child<QPushButton>(w, "按钮开始优选")->text(), QString("开始优选"));
        QCOMPARE(Child<QLabel>(w, "标签优选个数")->text(), QString("共 0 个名字"));
        QCOMPARE(Child<QTableView>(w, "超级列表框优选")->model()->columnCount(), 14);
        const QAbstractItemModel& model = *Child<QTableView>(w, "超级列表框优选")->model();
        QStringList titles;
        for (int column = 8; column < model.columnCount(); ++column)
            titles << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"喜用神", "综合", "寓意", "出处", "音律", "提示"}));
    }

    void searchListsTheRankedNamesWithTheirCount() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ChooseSmallSearch(w);
        // Sets the minimum score to 90 and the names to avoid. The avoided names are separated by
        // a full-width comma.
        Child<QSpinBox>(w, "编辑框最低分数")->setValue(90);
        Child<QLineEdit>(w, "编辑框避讳姓名")->setText("李明，张华");
        QSignalSpy finished(&w.BestNames(), &ui::BestNamesPage::searchFinished);
        Child<QPushButton>(w, "按钮开始优选")->click();
        QVERIFY(finished.wait(20000));
        // The first argument of searchFinished is true for a search that completed.
        QCOMPARE(finished[0][0].toBool(), true);

        const QAbstractItemModel& model = *Child<QTableView>(w, "超级列表框优选")->model();
        QVERIFY(model.rowCount() > 0);
        QCOMPARE(Child<QLabel>(w, "标签优选个数")->text(), QString("共 %1 个名字").arg(model.rowCount()));
        QCOMPARE(Child<QProgressBar>(w, "进度条优选")->value(), 100);
        // Rows follow the combined rank (numerology, elements, meaning, sound, source), whose
        // order the generation tests check; here every row must pass the score filter and
        // show its quality columns.
        double previous = 100;
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(Cell(model, row, 0), QString::number(row + 1));
            const QString name = Cell(model, row, 1);
            QCOMPARE(name.size(), 2);
            QVERIFY(name.startsWith("王"));
            // Takes the second space-separated word of column 2. It must be neither "ming" nor
            // "hua", so no listed name matches the avoided given names 明 and 华 that way.
            const QString given = Cell(model, row, 2).section(' ', 1, 1);
            QVERIFY2(given != "ming" && given != "hua", qPrintable(given));
            QVERIFY(Cell(model, row, 7).toInt() >= 90);
            const double rank = Cell(model, row, 9).toDouble();  // 综合, the list's order
            QVERIFY(rank <= previous);
            previous = rank;
            QVERIFY(!Cell(model, row, 10).isEmpty());                                               // 寓意
            QVERIFY(Cell(model, row, 12).contains(u'平') || Cell(model, row, 12).contains(u'仄'));  // 音律
        }
        // Generate's own list is untouched.
        QCOMPARE(Child<QPushButton>(w, "按钮生成")->text(), QString("生成"));
    }

    void rankWeightsAndFlaggedNamesReachTheSearch() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ChooseSmallSearch(w);
        // Numerology alone: the combined rank is the five-grid score.
        for (const char* part : {"喜用神", "寓意", "音律", "独特", "出处", "时代感"})
            Child<QSpinBox>(w, qUtf8Printable(QStringLiteral("编辑框权重") + QString::fromUtf8(part)))->setValue(0);
        Child<QSpinBox>(w, "编辑框权重数理")->setValue(1);
        QVERIFY(Search(w));
        const QAbstractItemModel& model = *Child<QTableView>(w, "超级列表框优选")->model();
        const int shownWithoutFlagged = model.rowCount();
        QVERIFY(shownWithoutFlagged > 0);
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(Cell(model, row, ui::BestNamesModel::kRankColumn), Cell(model, row, 7) + ".0");
            // A row that is not flagged has no ForegroundRole value on its name cell.
            QVERIFY(!model.data(model.index(row, 1), Qt::ForegroundRole).isValid());
        }

        // Flagged names come back, in dark red, with the reason in 提示.
        Child<QCheckBox>(w, "选择框显示不宜")->setChecked(true);
        QVERIFY(Search(w));
        QVERIFY(model.rowCount() > shownWithoutFlagged);
        int flagged = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (!model.data(model.index(row, 1), Qt::ForegroundRole).isValid())
                continue;
            ++flagged;
            QVERIFY(!Cell(model, row, ui::BestNamesModel::kHintColumn).isEmpty());
        }
        QCOMPARE(flagged, model.rowCount() - shownWithoutFlagged);
    }

    void titleClicksSortTheRankedNames() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ChooseSmallSearch(w);
        QVERIFY(Search(w));
        auto* view = Child<QTableView>(w, "超级列表框优选");
        const QAbstractItemModel& model = *view->model();
        // More than ten rows makes it meaningful to check the order after sorting.
        QVERIFY(model.rowCount() > 10);
        const auto column = [&model](int c) {
            QList<double> values;
            for (int row = 0; row < model.rowCount(); ++row)
                values << Cell(model, row, c).toDouble();
            return values;
        };
        const QList<double> ranks = column(ui::BestNamesModel::kRankColumn);
        // Sorting compares the score column as numbers. Column 0 then numbers the rows in the new
        // order, so the first row reads "1".
        view->sortByColumn(7, Qt::AscendingOrder);  // 评分, as numbers
        const QList<double> scores = column(7);
        QVERIFY(std::is_sorted(scores.begin(), scores.end()));
        QCOMPARE(Cell(model, 0, 0), QString("1"));  // 序号 numbers the shown order
        // Sorting on column 0 must give back exactly the rank order recorded before.
        view->sortByColumn(0, Qt::AscendingOrder);  // back into rank order
        QCOMPARE(column(ui::BestNamesModel::kRankColumn), ranks);
    }

    void favourableColumnFollowsTheBirth() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ChooseSmallSearch(w);
        // 2014-03-08 08:30 is 甲午 丁卯 戊寅 丙辰: day master 戊 土 in a 卯 (木) month,
        // support 丁 丙 10 + 10, 午 10, 寅 (丙 戊) 6, 辰 (戊) 6 = 42 of 105: weak, 喜 火土.
        w.Settings().SetBirthFields({"2014", "03", "08", "08", "30"});
        QSignalSpy finished(&w.BestNames(), &ui::BestNamesPage::searchFinished);
        Child<QPushButton>(w, "按钮开始优选")->click();
        QVERIFY(finished.wait(20000));
        const QAbstractItemModel& model = *Child<QTableView>(w, "超级列表框优选")->model();
        bool anyFavourable = false;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Takes the text after the first "-" in column 3, which is the given character's
            // element. Column 8 must show that element only when it is 火 or 土, and stay empty
            // otherwise.
            const QString element = Cell(model, row, 3).section('-', 1);  // the given character's element
            const QString carried = Cell(model, row, 8);
            QCOMPARE(carried, (element == "火" || element == "土") ? element : QString());
            anyFavourable = anyFavourable || !carried.isEmpty();
        }
        // Makes sure at least one row checks the case where the column is filled.
        QVERIFY(anyFavourable);
    }

    void menuAndDoubleClickActOnTheSelectedName() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ChooseSmallSearch(w);
        QVERIFY(Search(w));
        QTableView* view = Child<QTableView>(w, "超级列表框优选");
        // The result menu's actions are, by index, 名字评分, 复制此名 and 加入列表.
        const QList<QAction*> actions = w.ResultMenu()->actions();
        QSignalSpy reports(&w, &MainWindow::reportRequested);

        // With no row selected, 加入列表 shows no message.
        actions[2]->trigger();  // 加入列表 without a selected row does nothing
        QVERIFY(f.dialogs.messages.isEmpty());

        view->selectRow(1);
        const QString name = Cell(*view->model(), 1, 1);
        const int score = Cell(*view->model(), 1, 7).toInt();
        // The request text pads scores below 100 with a space after 【. For example, a score of 95
        // gives "【 95分】" and a score of 100 gives "【100分】".
        const QString request = name + (score < 100 ? "【 " : "【") + QString::number(score) + "分】";
        // The double-click and 名字评分 each emit reportRequested once. Both send the same text and
        // false as the second argument.
        emit view->doubleClicked(view->currentIndex());
        actions[0]->trigger();  // 名字评分
        QCOMPARE(reports.size(), 2);
        for (const auto& report : reports) {
            QCOMPARE(report[0].toString(), request);
            QCOMPARE(report[1].toBool(), false);
        }
        actions[1]->trigger();  // 复制此名
        QCOMPARE(QApplication::clipboard()->text(), name);
        actions[2]->trigger();  // 加入列表
        // The messages come in the order of the actions: copying first, then adding. The
        // favourites store, read from the fixture's database, then holds only this name.
        QCOMPARE(f.dialogs.messages, (QStringList{"复制成功", "增加成功"}));
        QCOMPARE(data::FavouritesStore(f.program->Database()).List(), QStringList{name});
    }

    void startingAgainWhileRunningRestartsTheSearch() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QLineEdit>(w, "编辑框_姓1")->setText("王");
        Child<QRadioButton>(w, "单选框选择男")->setChecked(true);
        Child<QComboBox>(w, "组合框设置名字个数")->setCurrentText("三字");
        w.Pages()->setCurrentIndex(ui::kBestNamesPage);
        QSignalSpy finished(&w.BestNames(), &ui::BestNamesPage::searchFinished);
        QPushButton* start = Child<QPushButton>(w, "按钮开始优选");
        // Boys' three-character names make a search long enough to still be running at the second
        // click. That click, now for two-character names, replaces the first search, and only one
        // searchFinished arrives.
        start->click();  // all boys' three-character names: this one is cancelled
        QVERIFY(w.BestNames().IsRunning());
        Child<QComboBox>(w, "组合框设置名字个数")->setCurrentText("二字");
        start->click();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!w.BestNames().IsRunning());
        const QAbstractItemModel& model = *Child<QTableView>(w, "超级列表框优选")->model();
        // At most 995 rows, and the first one has two characters, so the list comes from the
        // second search.
        QVERIFY(model.rowCount() > 0 && model.rowCount() <= 995);
        QCOMPARE(Cell(model, 0, 1).size(), 2);
        // The cancelled search never shows up later: once its worker is done and its result
        // delivered, the list is the same.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(Cell(model, 0, 1).size(), 2);
    }

    void emptyFamilyNameStartsNothing() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kBestNamesPage);
        // With the family name cleared, the click must start no search and leave the table empty.
        Child<QLineEdit>(w, "编辑框_姓1")->clear();
        Child<QPushButton>(w, "按钮开始优选")->click();
        QVERIFY(!w.BestNames().IsRunning());
        QCOMPARE(Child<QTableView>(w, "超级列表框优选")->model()->rowCount(), 0);
    }

    void closingDuringASearchWaitsForTheWorker() {
        // The fixture is held in a unique_ptr so it can be destroyed in the middle of the test.
        // The test passes when reset returns while the worker is still running.
        auto f = std::make_unique<MainWindowFixture>();
        MainWindow& w = f->window();
        Child<QLineEdit>(w, "编辑框_姓1")->setText("王");
        Child<QComboBox>(w, "组合框设置名字个数")->setCurrentText("三字");
        Child<QPushButton>(w, "按钮开始优选")->click();
        QVERIFY(w.BestNames().IsRunning());
        f.reset();  // destroys the window while the worker runs
    }
};

// QTEST_MAIN creates the full application that the widgets and the clipboard need.
QTEST_MAIN(BestNamesPageTest)
#include "best_names_page_test.moc"
