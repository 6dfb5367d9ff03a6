// The main window driven as a user drives it: typed birth fields, the Generate button
// across page changes, windows closed with Esc and opened twice.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "data/favourites_store.h"
#include "data/local_database.h"
#include "data/settings_file.h"
#include "main_window_fixture.h"
#include "ui/common/entry_list_model.h"
#include "ui/main/birth_fields.h"
#include "ui/main/generator_runner.h"
#include "ui/main/results_page.h"
#include "ui/naming/favourites_page.h"
#include "ui/windows/contact_window.h"
#include "ui/windows/eight_characters_window.h"
#include "ui/windows/report_window.h"

using namespace qiming;
using ui::MainWindow;

namespace {

// Presses the toolbar widget that 工具条1 shows for the action named 工具按钮N, where N is `button`. For
// example, 3 looks up 工具按钮3. Clicking that widget goes through the same press path a user takes,
// rather than calling the action's trigger().
void ClickToolbar(MainWindow& window, int button) {
    auto* toolbar = Child<QToolBar>(window, "工具条1");
    QAction* action = Child<QAction>(window, qUtf8Printable(QStringLiteral("工具按钮%1").arg(button)));
    QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
}

// QTest::mouseClick without a position clicks the widget's centre, so pressed, released and
// clicked all fire as they would for a user.
void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Types `text` into a birth list and leaves it with Tab.
void TypeIntoList(QComboBox* list, const QString& text) {
    // Focus comes first so the edit starts the way a user's would. Selecting all makes the typed
    // text replace the shown entry instead of adding to it, so typing "2" over "01" gives "2" and
    // not "012".
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
    // Tab is the user's way out of the box.
    QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
    // Leaving by Tab needs an active window to move the focus; end the edit either way.
    emit list->lineEdit()->editingFinished();
}

// findChildren searches the whole tree under the main window. Only visible windows are kept, so a
// window closed but not deleted is hidden and does not count as open here.
template <typename T>
QList<T*> OpenWindows(const MainWindow& window) {
    QList<T*> open;
    for (T* child : window.findChildren<T*>())
        if (child->isVisible())
            open << child;
    return open;
}

// Short path to the results page's entry model, read by row count and by EntryAt.
const ui::EntryListModel& Results(const MainWindow& window) { return window.Results().Results(); }

// Types `text` key by key, Chinese characters included (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* box, const QString& text) {
    // Each character goes as one key event with Key_unknown and the character as its text, so the
    // widget inserts it through its normal key handling.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// The main window after start-up, with the messages start-up itself showed (a data folder
// without a poem service says so) set aside: these tests look at what typing and clicking show.
struct StartedWindow : MainWindowFixture {
    // The tests pass a callable that takes the data folder path and changes its files, such as
    // setsoft.ini or data.db, for the start that follows.
    template <typename Prepare>
    explicit StartedWindow(Prepare prepare) : MainWindowFixture(prepare) {
        // Cleared after construction so that each test's failure counts start at zero.
        dialogs.failures.clear();
    }
    StartedWindow() { dialogs.failures.clear(); }
};

}  // namespace

class InputGuardsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a combo box by object name, the text typed, the text it must then show, and
    // its key under the birth-date settings section. One digit is padded to two ("1" shows "01",
    // "0" shows "00"); a year stays as typed.
    void typedBirthNumbersMeanThatNumber_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("key");
        QTest::newRow("month 1") << "组合框月1"
                                 << "1"
                                 << "01"
                                 << "月";
        QTest::newRow("day 2") << "组合框日1"
                               << "2"
                               << "02"
                               << "日";
        QTest::newRow("hour 1") << "组合框时1"
                                << "1"
                                << "01"
                                << "时";
        QTest::newRow("hour 0") << "组合框时1"
                                << "0"
                                << "00"
                                << "时";
        QTest::newRow("minute 5") << "组合框分1"
                                  << "5"
                                  << "05"
                                  << "分";
        QTest::newRow("year") << "组合框年1"
                              << "2015"
                              << "2015"
                              << "年";
    }
    // The typed value must appear in the box, reach the settings file, and raise no failure
    // dialog.
    void typedBirthNumbersMeanThatNumber() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, key);
        StartedWindow f;
        auto* box = Child<QComboBox>(f.window(), qUtf8Printable(list));
        TypeIntoList(box, typed);
        QCOMPARE(box->currentText(), shown);
        // Read back from the settings file in the fixture's folder, so the value must already be
        // written when editingFinished has been handled.
        QCOMPARE(data::SettingsFile(f.folder.path()).Read(data::kBirthDateSection, key), shown);
        QVERIFY2(f.dialogs.failures.isEmpty(), qPrintable(f.dialogs.failures.join(" / ")));
    }

    // Each birth list gets one value beyond its range, and the month list also gets letters.
    void textOutsideTheListIsRefused_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::newRow("month 13") << "组合框月1"
                                  << "13";
        QTest::newRow("day 32") << "组合框日1"
                                << "32";
        QTest::newRow("hour 25") << "组合框时1"
                                 << "25";
        QTest::newRow("minute 99") << "组合框分1"
                                   << "99";
        QTest::newRow("year 2051") << "组合框年1"
                                   << "2051";
        QTest::newRow("letters") << "组合框月1"
                                 << "ab";
    }
    // A refused entry leaves the shown text and the item count as they were, so typed text is not
    // added as a new item. There is exactly one failure, and it quotes what was typed.
    void textOutsideTheListIsRefused() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        StartedWindow f;
        auto* box = Child<QComboBox>(f.window(), qUtf8Printable(list));
        const QString before = box->currentText();
        const int items = box->count();
        TypeIntoList(box, typed);
        QCOMPARE(box->currentText(), before);
        QCOMPARE(box->count(), items);
        QCOMPARE(f.dialogs.failures.size(), 1);
        QVERIFY2(f.dialogs.failures[0].contains(typed), qPrintable(f.dialogs.failures[0]));
    }

    // Runs against the month items: a missing leading zero is added, blanks are trimmed, and "007"
    // comes to "07". Out-of-list, signed and empty input give no value.
    void birthListValuesTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::newRow("item") << "07"
                              << "07";
        QTest::newRow("one digit") << "7"
                                   << "07";
        QTest::newRow("blanks") << " 7 "
                                << "07";
        QTest::newRow("three digits") << "007"
                                      << "07";
        QTest::newRow("out of list") << "13"
                                     << "";
        QTest::newRow("sign") << "+7"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void birthListValuesTable() {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        // value_or turns "no value" into an empty string, so every row can be compared as text.
        QCOMPARE(ui::BirthListValue(ui::MonthItems(), typed).value_or(QString()), value);
    }

    // The date 2023-02-30 passes each list on its own, so typing it raises no failure, yet the
    // date does not exist. Three attempts are refused: toolbar 11 opens no EightCharactersWindow,
    // scoring opens no report and the main window stays shown, and the best-names start refuses as
    // well.
    void impossibleBirthMomentsOpenNoAnalysis() {
        StartedWindow f;
        MainWindow& w = f.window();
        TypeIntoList(Child<QComboBox>(w, "组合框年1"), "2023");
        TypeIntoList(Child<QComboBox>(w, "组合框月1"), "2");
        TypeIntoList(Child<QComboBox>(w, "组合框日1"), "30");
        QVERIFY(f.dialogs.failures.isEmpty());
        ClickToolbar(w, 11);
        QVERIFY(OpenWindows<ui::EightCharactersWindow>(w).isEmpty());
        ClickToolbar(w, 3);
        TypeText(Child<QLineEdit>(w, "编辑框姓名评分"), QStringLiteral("子轩"));
        Click(Child<QPushButton>(w, "按钮名字评分"));
        QVERIFY(OpenWindows<ui::ReportWindow>(w).isEmpty());
        QVERIFY(w.isVisible());
        w.Pages()->setCurrentIndex(ui::kBestNamesPage);
        Click(Child<QPushButton>(w, "按钮开始优选"));
        // One failure for each of the three refused attempts, all with the same range message.
        QCOMPARE(f.dialogs.failures.size(), 3);
        for (const QString& failure : f.dialogs.failures)
            QCOMPARE(failure, QString("无法分析这个出生时间：请输入1900年1月31日0时0分至2100年12月31日23时59分之间真实"
                                      "存在的日期和时间。"));
    }

    // Latin letters, digits, three characters, and a character mixed with a letter.
    void familyNamesOtherThanOneOrTwoCharactersStartNothing_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("latin") << "Li";
        QTest::newRow("digits") << "12";
        QTest::newRow("three characters") << "欧阳明";
        QTest::newRow("mixed") << "王a";
    }
    // Generate is refused: its caption stays 生成, the runner stays Idle, and one failure names the
    // rule. The best-names start then adds a second failure. After that, "欧阳" lets the run start
    // with no new failure.
    void familyNamesOtherThanOneOrTwoCharactersStartNothing() {
        QFETCH(QString, family);
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 1);
        QLineEdit* box = Child<QLineEdit>(w, "编辑框_姓1");
        box->selectAll();
        TypeText(box, family);
        Click(GenerateButton(w));
        QCOMPARE(GenerateButton(w)->text(), QString("生成"));
        QCOMPARE(w.Runner().State(), generation::RunState::Idle);
        QCOMPARE(f.dialogs.failures.size(), 1);
        QVERIFY(f.dialogs.failures[0].startsWith("姓氏只能是一个或两个汉字"));
        w.Pages()->setCurrentIndex(ui::kBestNamesPage);
        Click(Child<QPushButton>(w, "按钮开始优选"));
        QCOMPARE(f.dialogs.failures.size(), 2);
        // Two characters are a family name.
        box->selectAll();
        TypeText(box, QStringLiteral("欧阳"));
        // Goes back from the best-names page through toolbar 1, as at the start of the test,
        // before Generate is pressed again.
        ClickToolbar(w, 1);
        Click(GenerateButton(w));
        QCOMPARE(w.Runner().State(), generation::RunState::Running);
        QCOMPARE(f.dialogs.failures.size(), 2);
    }

    // Generates until results are listed, stops, selects row 1 and adds it to favourites from the
    // context menu. The store holds the entry up to its first 【, so "王子轩【100分】" is stored as
    // "王子轩".
    void mainListMenuStoresAFavourite() {
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 1);
        Click(GenerateButton(w));
        QVERIFY(StepGeneratorUntil(w, 2));
        Click(Child<QPushButton>(w, "按钮停止"));
        auto* list = Child<QListView>(w, "超级列表框1");
        const QRect row = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        const QString entry = Results(w).EntryAt(1);
        QMenu* menu = Child<QMenu>(w, "右键菜单");
        // The signal is emitted instead of a right-click, with the row centre in viewport
        // coordinates. QTRY_VERIFY processes events and polls until the menu is visible or its
        // timeout ends.
        emit list->customContextMenuRequested(row.center());
        QTRY_VERIFY(menu->isVisible());
        QAction* addFavourite = Child<QAction>(w, "菜单加入收藏");
        QVERIFY(addFavourite->isVisible());
        // Clicks the centre of the action's rectangle inside the menu, as a user would.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(addFavourite).center());
        QCOMPARE(f.dialogs.messages, QStringList{"增加成功"});
        data::FavouritesStore store(f.program->Database());
        QCOMPARE(store.List(), QStringList{entry.section("【", 0, 0)});
        // 加入列表 still feeds the pick box, not the table.
        QAction* addToList = nullptr;
        // 加入列表 is found by its text, since it is not looked up by object name here.
        for (QAction* action : menu->actions())
            if (action->text() == "加入列表")
                addToList = action;
        addToList->trigger();
        QVERIFY(w.Results().PickBox()->toPlainText().contains(entry));
        // Still one favourite: adding to the pick box writes nothing to the favourites store.
        QCOMPARE(store.List().size(), 1);
        // Other pages' lists do not show the item.
        w.Pages()->setCurrentIndex(ui::kCombinationPage);
        // Calls ShowNameMenu directly with the same list and point while another page is current;
        // the favourite action must then be hidden.
        w.ShowNameMenu(list, row.center());
        QVERIFY(!addFavourite->isVisible());
        // Closes the menu this call may have shown, so it is not left open when the fixture ends.
        menu->hide();
    }

    // With an empty pick box, export shows one message and writes no file. No filter list is
    // handed to a save dialog, so offeredFilters stays empty.
    void emptyPickBoxExportsNothing() {
        StartedWindow f;
        MainWindow& w = f.window();
        f.dialogs.savePath = f.folder.filePath("picked.txt");
        Click(Child<QPushButton>(w, "按钮导出"));
        QVERIFY(!QFile::exists(f.dialogs.savePath));
        QCOMPARE(f.dialogs.messages, QStringList{"自选列表中还没有名字，没有导出文件。"});
        QVERIFY(f.dialogs.offeredFilters.isEmpty());  // no save dialog
    }

    // The export file lives in `keep`, outside the fixture folder. A UTF-8 choice writes UTF-8
    // bytes, with a CRLF before the name. The choice is then stored under section 按钮导出, key 编码,
    // and shown first on the next export.
    void exportEncodingIsOfferedAndRemembered() {
        const QString utf8Filter = "UTF-8 文本文件 (*.txt)";
        const QString gbkFilter = "GBK 文本文件 (*.txt)";
        QTemporaryDir keep;
        const QString exported = keep.filePath("picked.txt");
        {
            StartedWindow f;
            MainWindow& w = f.window();
            w.Results().AddToPickBox("王子轩【100分】");
            f.dialogs.savePath = exported;
            f.dialogs.chosenFilter = utf8Filter;
            Click(Child<QPushButton>(w, "按钮导出"));
            // The filters are joined by ";;", the separator Qt file dialogs use, with GBK listed
            // first.
            QCOMPARE(f.dialogs.offeredFilters, gbkFilter + ";;" + utf8Filter);
            QCOMPARE(f.dialogs.shownFilter, gbkFilter);  // GBK until a choice is made
            QFile file(exported);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), QString("\r\n王子轩【100分】"));
            // The next export offers the last choice first.
            f.dialogs.chosenFilter.clear();
            Click(Child<QPushButton>(w, "按钮导出"));
            QCOMPARE(f.dialogs.shownFilter, utf8Filter);
            QCOMPARE(data::SettingsFile(f.folder.path()).Read("按钮导出", "编码"), QString("UTF-8"));
        }
    }

    // The first window changes the request widgets, and its setsoft.ini is copied into `keep`
    // before that fixture ends. A second start seeded with that file must show the same choices:
    // 水2 checked and enabled, 第二个字 unchecked. The stored keys keep their values, for example
    // 选择框第三个字五行 = "水".
    void requestSettingsAreRestoredAtStartUp() {
        QTemporaryDir keep;
        const QString folder = keep.path();
        {
            StartedWindow f;
            MainWindow& w = f.window();
            QTest::mouseClick(Child<QWidget>(w, "单选框选择女"), Qt::LeftButton);
            auto* length = Child<QComboBox>(w, "组合框设置名字个数");
            length->setCurrentIndex(length->findText("二字"));
            QTest::mouseClick(Child<QWidget>(w, "选择框自定义分数"), Qt::LeftButton);
            QLineEdit* threshold = Child<QLineEdit>(w, "编辑框分数");
            threshold->selectAll();
            QTest::keyClicks(threshold, "95");
            QTest::mouseClick(Child<QWidget>(w, "选择框第三个字"), Qt::LeftButton);
            QTest::mouseClick(Child<QWidget>(w, "单选框水2"), Qt::LeftButton);
            QTest::mouseClick(Child<QWidget>(w, "选择框自定义名字"), Qt::LeftButton);
            auto* position = Child<QComboBox>(w, "组合框名字限定字位数");
            position->setCurrentIndex(position->findText("3"));
            QLineEdit* fixed = Child<QLineEdit>(w, "编辑框限定字");
            fixed->selectAll();
            TypeText(fixed, QStringLiteral("宁"));
            TypeIntoList(Child<QComboBox>(w, "组合框年1"), "2014");
            // The next start reads this settings file.
            QVERIFY(QFile::copy(QDir(f.folder.path()).filePath("setsoft.ini"), QDir(folder).filePath("setsoft.ini")));
        }
        StartedWindow f([&folder](const QString& seeded) {
            // The seeded file is removed first because QFile::copy does not overwrite an existing
            // target.
            QFile::remove(QDir(seeded).filePath("setsoft.ini"));
            QVERIFY(QFile::copy(QDir(folder).filePath("setsoft.ini"), QDir(seeded).filePath("setsoft.ini")));
        });
        MainWindow& w = f.window();
        QVERIFY(Child<QRadioButton>(w, "单选框选择女")->isChecked());
        QCOMPARE(Child<QComboBox>(w, "组合框设置名字个数")->currentText(), QString("二字"));
        QVERIFY(Child<QCheckBox>(w, "选择框自定义分数")->isChecked());
        QCOMPARE(Child<QLineEdit>(w, "编辑框分数")->text(), QString("95"));
        QVERIFY(Child<QCheckBox>(w, "选择框第三个字")->isChecked());
        QVERIFY(Child<QRadioButton>(w, "单选框水2")->isChecked());
        QVERIFY(Child<QRadioButton>(w, "单选框水2")->isEnabled());
        QVERIFY(!Child<QCheckBox>(w, "选择框第二个字")->isChecked());
        QVERIFY(Child<QCheckBox>(w, "选择框自定义名字")->isChecked());
        QCOMPARE(Child<QComboBox>(w, "组合框名字限定字位数")->currentText(), QString("3"));
        QCOMPARE(Child<QLineEdit>(w, "编辑框限定字")->text(), QString("宁"));
        QComboBox* year = Child<QComboBox>(w, "组合框年1");
        QCOMPARE(year->currentText(), QString("2014"));
        // The index must match too, so the popup list opens on 2014 and not only the edit text.
        QCOMPARE(year->currentIndex(), year->findText("2014"));  // the list opens there
        // The existing keys keep their meaning.
        const data::SettingsFile settings(f.folder.path());
        QCOMPARE(settings.Read(data::kBirthDateSection, data::kYearKey), QString("2014"));
        QCOMPARE(settings.FamilyName(), QString("王"));
        QCOMPARE(settings.Read(data::kRequestSection, "选择框自定义分数"), QString("1"));
        QCOMPARE(settings.Read(data::kRequestSection, "选择框第三个字五行"), QString("水"));
    }

    void unreadableFavouritesSayWhy() {
        // A view over a table that is gone, in place of the table: every read of mz fails in the engine.
        StartedWindow f([](const QString& folder) {
            data::LocalDatabase database;
            QVERIFY(database.OpenDatabase(QDir(folder).filePath("data.db")));
            QSqlQuery query(database.Connection());
            QVERIFY(query.exec("DROP TABLE mz"));
            QVERIFY(query.exec("CREATE TABLE gone(id, name)"));
            QVERIFY(query.exec("CREATE VIEW mz AS SELECT id, name FROM gone"));
            QVERIFY(query.exec("DROP TABLE gone"));
            database.CloseDatabase();
        });
        MainWindow& w = f.window();
        f.dialogs.failures.clear();
        ClickToolbar(w, 4);
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kFavouritesPage));
        QVERIFY(!f.dialogs.failures.isEmpty());
        // The engine's error names the missing table, so the message must contain "gone".
        QVERIFY2(f.dialogs.failures.last().contains("gone"), qPrintable(f.dialogs.failures.last()));
        // A failed write says why too, besides 增加失败.
        f.dialogs.failures.clear();
        // AddFavourite returns false on the failed write and raises exactly one non-empty failure.
        QVERIFY(!w.Favourites().AddFavourite("李娜"));
        QCOMPARE(f.dialogs.failures.size(), 1);
        QVERIFY(!f.dialogs.failures[0].isEmpty());
    }

    // From the welcome page, the first Generate switches to the naming page, and the caption turns
    // to 暂停 before any step runs.
    void firstGenerateFromTheWelcomePageGeneratesNames() {
        StartedWindow f;
        MainWindow& w = f.window();
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kWelcomePage));
        Click(GenerateButton(w));
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kNamingPage));
        QCOMPARE(GenerateButton(w)->text(), QString("暂停"));
        QVERIFY(StepGeneratorUntil(w, 3));
    }

    // Going to toolbar 3 and back with toolbar 1 during a run keeps the caption 暂停. The next press
    // pauses: the caption becomes 继续, rows are not dropped, the male length-3 timer stops, and the
    // runner is Paused.
    void captionTellsTheRunAfterAPageChange() {
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 1);
        QPushButton* generate = GenerateButton(w);
        Click(generate);
        QVERIFY(StepGeneratorUntil(w, 3));
        ClickToolbar(w, 3);
        ClickToolbar(w, 1);
        QCOMPARE(generate->text(), QString("暂停"));
        // The next press pauses the run and keeps its names.
        const int listed = Results(w).rowCount();
        Click(generate);
        QCOMPARE(generate->text(), QString("继续"));
        QVERIFY(Results(w).rowCount() >= listed);
        QVERIFY(!w.Runner().TimerFor(generation::Sex::Male, 3)->isActive());
        QCOMPARE(w.Runner().State(), generation::RunState::Paused);
    }

    // The sex is switched to female during a run. The pause must still stop all four timers (two
    // sexes times lengths 2 and 3), not only those for the current sex. Stop then brings the
    // caption back to 生成.
    void pauseStopsTheRunEvenAfterTheSexChanged() {
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 1);
        QPushButton* generate = GenerateButton(w);
        Click(generate);
        QTest::mouseClick(Child<QWidget>(w, "单选框选择女"), Qt::LeftButton);
        Click(generate);
        QCOMPARE(generate->text(), QString("继续"));
        for (auto sex : {generation::Sex::Male, generation::Sex::Female})
            for (int length : {2, 3})
                QVERIFY(!w.Runner().TimerFor(sex, length)->isActive());
        Click(Child<QPushButton>(w, "按钮停止"));
        QCOMPARE(generate->text(), QString("生成"));
    }

    // Rows close the report by Esc key or by close().
    void escapeOnTheReportBringsTheMainWindowBack_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close") << false;
    }
    // Scoring hides the main window while exactly one report is shown. Either way of closing shows
    // the main window again and leaves no visible report.
    void escapeOnTheReportBringsTheMainWindowBack() {
        QFETCH(bool, byEscape);
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 3);
        TypeText(Child<QLineEdit>(w, "编辑框姓名评分"), QStringLiteral("子轩"));
        Click(Child<QPushButton>(w, "按钮名字评分"));
        const auto reports = OpenWindows<ui::ReportWindow>(w);
        QCOMPARE(reports.size(), 1);
        QVERIFY(!w.isVisible());
        if (byEscape)
            QTest::keyClick(reports[0], Qt::Key_Escape);
        else
            reports[0]->close();
        QVERIFY(w.isVisible());
        QVERIFY(OpenWindows<ui::ReportWindow>(w).isEmpty());
    }

    // Three rounds of toolbar 12 and 11 leave one visible window of each kind. Esc hides the
    // contact window, and the next click on 12 shows one again.
    void secondClickRaisesTheOpenWindow() {
        StartedWindow f;
        MainWindow& w = f.window();
        for (int i = 0; i < 3; ++i) {
            ClickToolbar(w, 12);
            ClickToolbar(w, 11);
        }
        QCOMPARE(OpenWindows<ui::ContactWindow>(w).size(), 1);
        QCOMPARE(OpenWindows<ui::EightCharactersWindow>(w).size(), 1);
        // Closed with Esc, the next click opens it anew.
        QTest::keyClick(OpenWindows<ui::ContactWindow>(w)[0], Qt::Key_Escape);
        QVERIFY(OpenWindows<ui::ContactWindow>(w).isEmpty());
        ClickToolbar(w, 12);
        QCOMPARE(OpenWindows<ui::ContactWindow>(w).size(), 1);
    }

    void reportOpensOnceForRepeatedRequests() {
        StartedWindow f;
        MainWindow& w = f.window();
        ClickToolbar(w, 3);
        TypeText(Child<QLineEdit>(w, "编辑框姓名评分"), QStringLiteral("子轩"));
        auto* score = Child<QPushButton>(w, "按钮名字评分");
        Click(score);
        // The main window is hidden now; a request that still arrives (a quick second click)
        // raises the report already open.
        emit score->clicked();
        QCOMPARE(OpenWindows<ui::ReportWindow>(w).size(), 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, feeding a _data slot's
// rows to the test of the same name. The moc include is needed because this Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(InputGuardsTest)
#include "input_guards_test.moc"
