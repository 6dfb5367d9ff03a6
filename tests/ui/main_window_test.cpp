/*
 * Exercises the main window end to end on a seeded temporary data folder. It covers start-up and
 * deferred page building, toolbar routing, the name generator and its filters, favourites, the
 * pick box and its export, and the query service with its update check. It also covers birth
 * inputs, the report window and exit. Dialog answers and desktop actions go through the fixture's
 * recording dialogs and desktop, so tests set answerYes or savePath before acting and read
 * messages, questions, failures or opened afterwards. GenerateNames drives the generator tick by
 * tick and stops it, so each name list is fixed before it is checked. Checks that depend on
 * start-up or network timing poll with QTRY macros and generous timeouts.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <set>

#include "core/character_tables.h"
#include "core/lookups.h"
#include "core/text.h"
#include "data/deploy_settings.h"
#include "data/favourites_store.h"
#include "data/settings_file.h"
#include "gbk_test_text.h"
#include "generation/element_buckets.h"
#include "main_window_fixture.h"
#include "quality/quality_texts.h"
#include "queryd/embedded_service.h"
#include "queryd/poem_database_writer.h"
#include "report/name_report.h"
#include "ui/clock/clock_tool_window.h"
#include "ui/common/entry_list_model.h"
#include "ui/funtools/fun_tools_page.h"
#include "ui/main/generator_runner.h"
#include "ui/main/name_table_model.h"
#include "ui/main/results_page.h"
#include "ui/main/settings_panel.h"
#include "ui/naming/favourites_page.h"
#include "ui/naming/poetry_page.h"
#include "ui/windows/report_window.h"

using namespace qiming;
using ui::MainWindow;

namespace {

// Runs the generator on page 0 until it has listed `count` names, then stops it.
QStringList GenerateNames(MainWindow& window, int count) {
    // The results read below belong to the naming page, so that page is shown before Generate is
    // pressed.
    window.Pages()->setCurrentIndex(ui::kNamingPage);
    GenerateButton(window)->click();
    const ui::EntryListModel& results = window.Results().Results();
    // QVERIFY returns from the function it sits in; wrapping it in a lambda records a failure
    // while GenerateNames can still return its QStringList.
    [&] { QVERIFY(StepGeneratorUntil(window, count)); }();
    // Stopping before reading freezes the list; when stepping succeeded it holds at least count
    // entries, possibly more.
    Child<QPushButton>(window, "按钮停止")->click();
    QStringList entries;
    for (int row = 0; row < results.rowCount(); ++row)
        entries << results.EntryAt(row);
    return entries;
}

// deploy.ini of `folder` names `host` as the remote query service.
void SetRemoteHost(const QString& folder, const QString& host) {
    // Every line beginning with host= is replaced by host= followed by the given host; the file
    // must already contain such a line, or QVERIFY returns before anything is written.
    QFile deploy(QDir(folder).filePath("deploy.ini"));
    QVERIFY(deploy.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(deploy.readAll());
    deploy.close();
    const QRegularExpression hostLine("^host=.*$", QRegularExpression::MultilineOption);
    QVERIFY(text.contains(hostLine));
    text.replace(hostLine, "host=" + host);
    // Truncate discards the old contents so that a shorter replacement leaves no tail of the
    // previous text.
    QVERIFY(deploy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    deploy.write(text.toUtf8());
}

void SelectResultRow(MainWindow& window, int row) {
    QListView* list = Child<QListView>(window, "超级列表框1");
    // Makes column 0 of the row current, which is what the result menu and double-click in later
    // tests act on.
    list->setCurrentIndex(list->model()->index(row, 0));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheWelcomePageAndHidesItAfterGenerate() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QCOMPARE(w.windowTitle(), QString("瑞禾清嘉起名软件 V2014.1    "));
        // The launcher's picture, every size it is rendered in up to 128 px.
        QCOMPARE(w.windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kWelcomePage));
        QCOMPARE(w.Pages()->count(), 12);
        QCOMPARE(w.Pages()->tabText(8), QString("诗词模式"));
        QVERIFY(w.Pages()->isTabVisible(ui::kWelcomePage));
        QCOMPARE(Child<QLineEdit>(w, "编辑框_姓1")->text(), QString("王"));
        GenerateButton(w)->click();
        // A single press of Generate is enough to hide the welcome tab.
        QVERIFY(!w.Pages()->isTabVisible(ui::kWelcomePage));
    }

    void pagesBehindOtherTabsAreBuiltAfterTheFirstFrame() {
        QTemporaryDir folder;
        data::PrepareDataFolder(folder.path());
        platform::RecordingDesktop desktop;
        ui::RecordingDialogs dialogs;
        // Set up front, as the fixture's destructor does, so that closing the program at the end
        // of the test is not held up by the exit question.
        dialogs.answerYes = true;
        app::Application program(folder.path(), desktop, dialogs);
        // Built by hand instead of with MainWindowFixture, whose constructor calls FinishStarting
        // and would build every page before these first checks.
        program.Show();
        QTabWidget* pages = program.Window().Pages();
        const auto poetryPageClass = [pages] {
            return QByteArray(pages->widget(ui::kPoetryPage)->metaObject()->className());
        };
        // Every tab is there from the start; behind those not shown first stands a placeholder.
        QCOMPARE(pages->count(), 12);
        QCOMPARE(pages->tabText(ui::kPoetryPage), QString("诗词模式"));
        // Before the first frame, the poetry tab holds a plain QWidget, no ResultsPage exists,
        // there is no knowledge site and the database is closed.
        QCOMPARE(poetryPageClass(), QByteArray("QWidget"));
        QVERIFY(!program.Window().findChild<ui::ResultsPage*>());
        QVERIFY(program.EmbeddedKnowledgeSite() == nullptr);
        QVERIFY(!program.Database().IsOpen());
        // Once the window is exposed the pages and the knowledge site follow.
        QTRY_VERIFY(program.EmbeddedKnowledgeSite() != nullptr);
        QVERIFY(program.Database().IsOpen());
        QVERIFY(poetryPageClass() != "QWidget");
        // The real pages take the placeholders' places: the same indexes, the same tab text, the
        // objectName 页面8 on the poetry page, and the welcome tab is still current.
        QCOMPARE(pages->widget(ui::kNamingPage), &program.Window().Results());
        QCOMPARE(pages->widget(ui::kPoetryPage)->objectName(), QString("页面8"));
        QCOMPARE(pages->currentIndex(), int(ui::kWelcomePage));
        QCOMPARE(pages->tabText(ui::kPoetryPage), QString("诗词模式"));
    }

    void namingModesNeedAFamilyName() {
        // Clears the saved family name before start, so the window opens with an empty family-name
        // box.
        MainWindowFixture f([](const QString& folder) { data::SettingsFile(folder).WriteFamilyName({}); });
        MainWindow& w = f.window();
        QCOMPARE(w.CurrentFamilyName(), QString());
        // With no family name, each of these four buttons leaves the welcome page showing.
        for (ui::ToolbarButton button : {ui::ToolbarButton::Combination, ui::ToolbarButton::Poetry,
                                         ui::ToolbarButton::English, ui::ToolbarButton::PetName}) {
            w.TriggerToolbar(button);
            QCOMPARE(w.Pages()->currentIndex(), int(ui::kWelcomePage));
        }
        // Generate on page 0 with an empty box only puts the focus there.
        w.TriggerToolbar(ui::ToolbarButton::Naming);
        GenerateButton(w)->click();
        // The caption stays 生成, so no run was started.
        QCOMPARE(GenerateButton(w)->text(), QString("生成"));
        Child<QLineEdit>(w, "编辑框_姓1")->setText("李");
        // With a family name typed, one run is started and stopped; afterwards each of the four
        // buttons reaches its own page.
        GenerateButton(w)->click();
        Child<QPushButton>(w, "按钮停止")->click();
        const std::pair<ui::ToolbarButton, int> routes[] = {{ui::ToolbarButton::Combination, ui::kCombinationPage},
                                                            {ui::ToolbarButton::Poetry, ui::kPoetryPage},
                                                            {ui::ToolbarButton::English, ui::kEnglishPage},
                                                            {ui::ToolbarButton::PetName, ui::kPetNamePage}};
        for (auto [button, page] : routes) {
            w.TriggerToolbar(button);
            QCOMPARE(w.Pages()->currentIndex(), page);
        }
    }

    void generateCaptionsFollowTheRunControl() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.Pages()->setCurrentIndex(ui::kNamingPage);
        QPushButton* generate = GenerateButton(w);
        // The boys' three-character timer is the one Generate starts in this setup; it ticks every
        // 30 ms.
        QTimer* boys3 = w.Runner().TimerFor(generation::Sex::Male, 3);
        QCOMPARE(boys3->objectName(), QString("时钟取3个字男名字"));
        generate->click();
        QCOMPARE(generate->text(), QString("暂停"));
        QVERIFY(boys3->isActive());
        QCOMPARE(boys3->interval(), 30);
        // The caption cycles through 暂停, 继续 and 暂停: the first press starts the timer, the second
        // stops it, and the third resumes it.
        generate->click();
        QCOMPARE(generate->text(), QString("继续"));
        QVERIFY(!boys3->isActive());
        generate->click();
        QCOMPARE(generate->text(), QString("暂停"));
        // A page change resets the caption but leaves the generator running.
        w.Pages()->setCurrentIndex(ui::kScorePage);
        QCOMPARE(generate->text(), QString("生成"));
        QVERIFY(boys3->isActive());
        Child<QPushButton>(w, "按钮停止")->click();
        QVERIFY(!boys3->isActive());
        QCOMPARE(generate->text(), QString("生成"));
    }

    void restrictedRunListsOnlyThatElement() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QCheckBox>(w, "选择框第二个字")->setChecked(true);
        Child<QRadioButton>(w, "单选框木1")->setChecked(true);
        // Builds the Wood bucket of the male name pool; each listed entry's second character,
        // entry.mid(1, 1), converted to GBK and then to a Hanzi, must be in that set.
        const generation::ElementBuckets buckets = generation::FillElementBuckets(core::MaleNamePool());
        const auto wood = buckets.Bucket(core::Element::Wood);
        const std::set<core::Hanzi> woodSet(wood.begin(), wood.end());
        for (const QString& entry : GenerateNames(w, 30))
            QVERIFY2(woodSet.count(*core::Hanzi::FromGbk(Gbk(entry.mid(1, 1)))), qPrintable(entry));
    }

    void fixedCharacterAtPositionThree() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QCheckBox>(w, "选择框自定义名字")->setChecked(true);
        // Choosing position 3 with the default fixed character 玉 means the third character,
        // entry.mid(2, 1), of every listed name is 玉.
        Child<QComboBox>(w, "组合框名字限定字位数")->setCurrentText("3");
        QCOMPARE(Child<QLineEdit>(w, "编辑框限定字")->text(), QString("玉"));
        for (const QString& entry : GenerateNames(w, 20))
            QVERIFY2(entry.mid(2, 1) == QString("玉"), qPrintable(entry));
    }

    void thresholdListsOnlyHigherScores() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        Child<QCheckBox>(w, "选择框自定义分数")->setChecked(true);
        QCOMPARE(Child<QLineEdit>(w, "编辑框分数")->text(), QString("90"));
        for (const QString& entry : GenerateNames(w, 10)) {
            // Entries look like 王浩然【 95分】: the text after 【, with 分】 removed and trimmed, gives
            // 95; every score must be strictly above the default threshold of 90.
            const int score = entry.section(QString("【"), 1).remove(QString("分】")).trimmed().toInt();
            QVERIFY2(score > 90, qPrintable(entry));
        }
    }

    // Two separate runs in one window: the first three characters of every entry must differ
    // across both runs, so a later run never relists a name from an earlier one.
    void threeCharacterNamesNeverRepeatAcrossRuns() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        const QStringList first = GenerateNames(w, 40);
        const QStringList second = GenerateNames(w, 40);
        QSet<QString> names;
        for (const QString& entry : first + second) {
            QVERIFY2(!names.contains(entry.left(3)), qPrintable(entry));
            names.insert(entry.left(3));
        }
    }

    void favouritesListEachNameOnceAndDeleteEveryRecord() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ui::FavouritesPage& favourites = w.Favourites();
        // Adding a name that is already stored still reports success, yet the page lists it in
        // only one row.
        QVERIFY(favourites.AddFavourite("王子轩"));
        QVERIFY(favourites.AddFavourite("王子轩"));
        QVERIFY(favourites.AddFavourite("李娜"));
        w.TriggerToolbar(ui::ToolbarButton::Favourites);
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kFavouritesPage));
        ui::NameTableModel& model = favourites.Model();
        // Two rows after three adds; column 0 holds a running index starting at 0, column 1 the
        // name, and columns 6 and 7 the values compared below.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("0"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("王子轩"));
        QCOMPARE(model.data(model.index(0, 6)).toString(), QString("5,7,13,11,17"));
        QCOMPARE(model.data(model.index(0, 7)).toString(), QString("70"));  // 土金火 is 凶 in the database
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("汉字拼音"));
        favourites.View()->selectRow(0);
        // Deleting the selected 王子轩 removes both of its stored records, so the store itself lists
        // only 李娜 afterwards.
        favourites.DeleteSelectedName();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("李娜"));
        data::FavouritesStore store(f.program->Database());
        QCOMPARE(store.List(), QStringList{"李娜"});
        favourites.DeleteAll();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(store.List().isEmpty());
    }

    void favouritesMenuShowsTheSourceOfTheSelectedName() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ui::FavouritesPage& favourites = w.Favourites();
        QVERIFY(favourites.AddFavourite("李清照"));
        w.TriggerToolbar(ui::ToolbarButton::Favourites);
        QAction* source = nullptr;
        for (QAction* action : favourites.Menu()->actions())
            if (action->text() == "查看出处")
                source = action;
        QVERIFY(source);
        source->trigger();  // nothing selected: nothing shown
        QVERIFY(f.dialogs.messages.isEmpty());
        favourites.View()->selectRow(0);
        source->trigger();
        // With a row selected, exactly one message is shown, and it is the text SourceDetailText
        // gives for that name's check.
        QCOMPARE(f.dialogs.messages,
                 QStringList{QString::fromStdString(quality::SourceDetailText(quality::CheckName(N("李清照"))))});
    }

    void pickBoxColoursAndExport() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        ui::ResultsPage& results = w.Results();
        results.AddToPickBox("王子轩【100分】");
        results.AddToPickBox("李娜【100分】");
        // The box keeps an empty first block, then one block per distinct entry: blocks 1 and 2,
        // the 100-point entries, are red, and block 3, the 95-point entry, is blue at 10 pt.
        results.AddToPickBox("王浩然【 95分】");
        results.AddToPickBox("王浩然【 95分】");  // a repeat adds nothing
        QTextEdit* box = Child<QTextEdit>(w, "超级编辑框1");
        QTextDocument* document = box->document();
        QCOMPARE(document->blockCount(), 4);
        auto colourOf = [&](int block) {
            return document->findBlockByNumber(block).begin().fragment().charFormat().foreground().color();
        };
        QCOMPARE(colourOf(1), QColor(255, 0, 0));
        QCOMPARE(colourOf(2), QColor(255, 0, 0));
        QCOMPARE(colourOf(3), QColor(0, 136, 255));
        QCOMPARE(document->findBlockByNumber(3).begin().fragment().charFormat().fontPointSize(), 10.0);

        f.dialogs.savePath = f.folder.filePath("picked.txt");
        Child<QPushButton>(w, "按钮导出")->click();
        QFile file(f.dialogs.savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export is GBK text in which each entry is preceded by CRLF, matching the empty first
        // block.
        QCOMPARE(file.readAll().toStdString(), Gbk("\r\n王子轩【100分】\r\n李娜【100分】\r\n王浩然【 95分】"));
    }

    void exportFailureIsReported() {
        MainWindowFixture f;
        f.window().Results().AddToPickBox("王子轩【100分】");
        // A path under folders that do not exist makes the write fail; the failure names the path
        // and ends with a reason in full-width brackets.
        f.dialogs.savePath = f.folder.filePath("missing/folder/picked.txt");
        Child<QPushButton>(f.window(), "按钮导出")->click();
        QVERIFY(!f.dialogs.failures.isEmpty());
        QVERIFY(f.dialogs.failures.last().startsWith("导出失败：无法写入文件 " + f.dialogs.savePath + "（"));
        QVERIFY(f.dialogs.failures.last().endsWith("）"));
    }

    void databaseOpensWhenTheServiceIsUnreachable() {
        // The remote host points at a port nothing answers on, so a connection failure is
        // reported, yet the local database still opens and favourites can be stored.
        MainWindowFixture f([](const QString& folder) { SetRemoteHost(folder, "127.0.0.1:1"); });
        QTRY_VERIFY_WITH_TIMEOUT(f.dialogs.failures.contains("网络连接失败，请检查网络是否链接"), 20000);
        QVERIFY(f.window().Favourites().AddFavourite("王子轩"));
        f.window().TriggerToolbar(ui::ToolbarButton::Favourites);
        QCOMPARE(f.window().Favourites().Model().rowCount(), 1);
    }

    // Without a service host the program serves its own poems.db; when there is none it
    // says what is missing and how to get it, not that the network failed.
    void missingPoemsAreNamedAtStartUp() {
        MainWindowFixture f;
        // With no service host and no poems.db in the seeded folder, start-up reports the file
        // missing, its expected path and the build script.
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialogs.failures.filter("诗词库没有找到").isEmpty(), 20000);
        const QString shown = f.dialogs.failures.filter("诗词库没有找到").first();
        QVERIFY2(shown.contains(QDir(f.folder.path()).filePath("poems.db")), qPrintable(shown));
        QVERIFY2(shown.contains("scripts/build-poems.sh"), qPrintable(shown));
        QVERIFY(!f.dialogs.failures.contains("网络连接失败，请检查网络是否链接"));
    }

    void updateCheck_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("quits");
        const QStringList asked = {"版本不是最新版本，是否要更新"};
        // Same version: nothing is asked. Newer, answered no: asked once and nothing opened.
        // Newer, answered yes: the link stored in gonggao4 is opened and a quit is requested.
        QTest::newRow("same version") << "4.1" << true << QStringList() << QStringList() << false;
        QTest::newRow("newer, no") << "5.0" << false << asked << QStringList() << false;
        QTest::newRow("newer, yes") << "5.0" << true << asked << QStringList{"https://example.org/get"} << true;
    }
    void updateCheck() {
        QFETCH(QString, latest);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, opened);
        QFETCH(bool, quits);
        // A remote service of its own, named in deploy.ini: the built-in one is never asked.
        QTemporaryDir remoteFolder;
        const QString remotePoems = QDir(remoteFolder.path()).filePath("poems.db");
        {
            // The scope ends the writer after Finish has written both notices, before the service
            // is started on the same file.
            queryd::PoemDatabaseWriter poems(remotePoems);
            QVERIFY(poems.SetNotice("gonggao3", latest));
            QVERIFY(poems.SetNotice("gonggao4", "https://example.org/get"));
            QVERIFY(poems.Finish());
        }
        const auto remote =
            queryd::StartEmbeddedQueryService(remotePoems, data::DefaultDeploySettings().keyList.toStdString());
        QVERIFY(remote);
        // Only the port of the service's base URL is taken; deploy.ini gets the loopback host with
        // that port.
        const int port = QUrl(QString::fromStdString(remote->BaseUrl())).port();
        MainWindowFixture f([&](const QString& folder) { SetRemoteHost(folder, QString("127.0.0.1:%1").arg(port)); });
        QSignalSpy quit(f.program.get(), &app::Application::quitRequested);
        f.dialogs.answerYes = answerYes;
        // Waits until the service has answered a clock request, so the update check does not race
        // start-up.
        QTRY_VERIFY_WITH_TIMEOUT(f.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        emit f.window().updateCheckRequested();
        QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.questions, questions, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.desktop.opened, opened, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), quits ? 1 : 0, 10000);
        // In every row the outcome shows up only as questions, opened links and quit requests,
        // never as a plain message.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void updateCheckWithoutServiceSaysSo() {
        MainWindowFixture f([](const QString& folder) { SetRemoteHost(folder, "127.0.0.1:1"); });
        // Without a reachable update server the check shows one message and asks no question.
        emit f.window().updateCheckRequested();
        QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.messages, QStringList{"无法连接更新服务器，请稍后再试"}, 10000);
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void updateCheckWithTheBuiltInServiceSaysUpdatesAreNotChecked() {
        MainWindowFixture f([](const QString& folder) {
            // There is no remote host here, so the program serves this poems.db itself; even with
            // a newer version stored in gonggao3, it does not check for updates.
            queryd::PoemDatabaseWriter poems(QDir(folder).filePath("poems.db"));
            QVERIFY(poems.SetNotice("gonggao3", "5.0"));
            QVERIFY(poems.Finish());
        });
        QTRY_VERIFY_WITH_TIMEOUT(f.program->QueryService().Clock().TimeOfDay().has_value(), 10000);
        emit f.window().updateCheckRequested();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().startsWith("未设置更新服务器，本程序不检查软件更新。"));
        QVERIFY(f.dialogs.messages.first().contains("deploy.ini"));
        QCOMPARE(f.program->QueryService().RequestsInFlight(), 0);  // nothing asked: no question can follow
        QVERIFY(f.dialogs.questions.isEmpty());
        // Checked again at the end: there is still exactly one message.
        QCOMPARE(f.dialogs.messages.size(), 1);
    }

    void windowOpensNoSmallerThanItsPagesNeed() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        // minimumSize already covers minimumSizeHint, so expanding it by the hint leaves it
        // unchanged.
        QCOMPARE(w.minimumSize(), w.minimumSize().expandedTo(w.minimumSizeHint()));
        QVERIFY(w.width() >= w.minimumWidth());
        QVERIFY(w.height() >= w.minimumHeight());
        w.Pages()->setCurrentIndex(ui::kPoetryPage);
        auto* poetry = w.findChild<ui::PoetryPage*>();
        QVERIFY(poetry);
        for (QTreeWidget* list : {poetry->Poets(), poetry->Titles()}) {
            QTRY_VERIFY(list->isVisible());
            // Each list's viewport must fit at least eight rows of font height plus 2 px; a 16 px
            // font, for example, needs 8 × 18 = 144 px.
            QVERIFY2(list->viewport()->height() >= 8 * (list->fontMetrics().height() + 2),
                     qPrintable(QString::number(list->viewport()->height())));
        }
    }

    void resultMenuActsOnPageZero() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        const QStringList entries = GenerateNames(w, 3);
        SelectResultRow(w, 1);
        QSignalSpy reports(&w, &MainWindow::reportRequested);
        const QList<QAction*> actions = w.ResultMenu()->actions();
        // Six actions in a fixed order, picked by index below; the trailing comments name each
        // one.
        QCOMPARE(actions.size(), 6);
        actions[0]->trigger();  // 名字评分
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0][0].toString(), entries[1]);
        QCOMPARE(reports[0][1].toBool(), false);
        actions[2]->trigger();  // 加入列表
        actions[2]->trigger();
        // Triggering 加入列表 twice on the same entry leaves one picked entry.
        QCOMPARE(w.Results().PickedEntries().size(), 1);
        actions[1]->trigger();  // 复制此名
        QCOMPARE(f.dialogs.messages, QStringList{"复制成功"});
        actions[5]->trigger();  // 查看出处
        // The full name is recovered from the entry text as reports do, and its source text is
        // what the second message must show.
        const core::Name name = *core::ParseFullName(report::FullNameOfRequest(entries[1].toStdString()));
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1], QString::fromStdString(quality::SourceDetailText(quality::CheckName(name))));
        actions[4]->trigger();  // 查看自选
        QCOMPARE(w.Pages()->currentIndex(), int(ui::kFavouritesPage));
    }

    void doubleClickOpensTheReportModallyAndHidesTheMainWindow() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        GenerateNames(w, 2);
        SelectResultRow(w, 0);
        QListView* list = Child<QListView>(w, "超级列表框1");
        // Emitting doubleClicked directly opens the report without needing item coordinates; the
        // report is modal and the main window stays hidden until it closes.
        emit list->doubleClicked(list->currentIndex());
        auto* report = w.findChild<ui::ReportWindow*>();
        QVERIFY(report);
        QVERIFY(report->isModal());
        QVERIFY(!w.isVisible());
        const QString text = report->ReportBox()->toPlainText();
        QVERIFY(text.contains("五格释义"));
        // The quality section follows the report, as page 11 shows it.
        QVERIFY(text.indexOf("名字品质") > text.indexOf("五格释义"));
        for (const char* label : {"解说：", "寓意：", "出处：", "音律：", "时代感：", "提示："})
            QVERIFY2(text.contains(QString::fromUtf8(label)), label);
        report->close();
        // Closing the report shows the main window again.
        QVERIFY(w.isVisible());
    }

    void scorePageReportsTheTypedName() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QSignalSpy reports(&w, &MainWindow::reportRequested);
        // Non-Chinese input sends no report; a given name alone is joined to the current family
        // name 王, so 子轩 is reported as 王子轩【 70分】.
        Child<QLineEdit>(w, "编辑框姓名评分")->setText("abc");
        Child<QPushButton>(w, "按钮名字评分")->click();
        QCOMPARE(reports.size(), 0);
        Child<QLineEdit>(w, "编辑框姓名评分")->setText("子轩");
        Child<QPushButton>(w, "按钮名字评分")->click();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0][0].toString(), QString("王子轩【 70分】"));
    }

    void birthInputsKeepTheirValues() {
        MainWindowFixture f([](const QString& folder) {
            data::SettingsFile settings(folder);
            settings.Write(data::kBirthDateSection, data::kYearKey, "2014");
            settings.Write(data::kBirthDateSection, data::kMonthKey, "03");
        });
        MainWindow& w = f.window();
        QComboBox* year = Child<QComboBox>(w, "组合框年1");
        QCOMPARE(year->currentText(), QString("2014"));
        QCOMPARE(Child<QComboBox>(w, "组合框月1")->currentText(), QString("03"));
        const int at2050 = year->findText("2050");
        // In the year list the item after 2050 is 2052, and in the hour list item 23 is 00.
        QCOMPARE(year->itemText(at2050 + 1), QString("2052"));
        QCOMPARE(Child<QComboBox>(w, "组合框时1")->itemText(23), QString("00"));
        // Editing the family name is saved and leaves the birth inputs alone.
        Child<QLineEdit>(w, "编辑框_姓1")->setText("欧阳");
        QCOMPARE(year->currentText(), QString("2014"));
        QCOMPARE(data::SettingsFile(f.folder.path()).FamilyName(), QString("欧阳"));
        Child<QComboBox>(w, "组合框日1")->setCurrentText("09");
        // A new day choice is written to the settings file as soon as it changes.
        QCOMPARE(data::SettingsFile(f.folder.path()).Read(data::kBirthDateSection, data::kDayKey), QString("09"));
    }

    // 出生地 takes a city (name or pinyin completion) or a typed longitude; 排盘设置
    // holds the summer-time, true-solar-time and 子 hour choices.
    void birthPlaceAndChartSettingsReachTheBirth() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QComboBox* place = Child<QComboBox>(w, "组合框出生地");
        QVERIFY(!w.Settings().ReadBirthFields().place.has_value());
        // A city given with its pinyin resolves to the city name and its longitude; 东经 followed by
        // a number gives that longitude; an unknown name gives no place plus a tooltip.
        place->setCurrentText("乌鲁木齐 wulumuqi");
        ui::BirthFields fields = w.Settings().ReadBirthFields();
        QVERIFY(fields.place.has_value());
        QCOMPARE(QString::fromStdString(fields.place->name), QString("乌鲁木齐"));
        QCOMPARE(fields.place->longitude, 87.62);
        place->setCurrentText("东经100.5");
        QCOMPARE(w.Settings().ReadBirthFields().place->longitude, 100.5);
        place->setCurrentText("火星");
        QVERIFY(!w.Settings().ReadBirthFields().place.has_value());
        QVERIFY(place->toolTip().contains("无法识别"));

        // The default 子 hour rule is early; triggering the two actions switches it to late and
        // turns summer-time correction off, with true solar time on.
        QCOMPARE(w.Settings().ReadBirthFields().chart.zi, calendar::ZiHourRule::kEarly);
        w.findChild<QAction*>("动作晚子时")->trigger();
        w.findChild<QAction*>("动作夏令时")->trigger();
        fields = w.Settings().ReadBirthFields();
        QCOMPARE(fields.chart.zi, calendar::ZiHourRule::kLate);
        QVERIFY(!fields.chart.summerTimeCorrection);
        QVERIFY(fields.chart.trueSolarTime);
    }

    void exitAsksFirst() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        QSignalSpy exits(&w, &MainWindow::exitConfirmed);
        f.dialogs.answerYes = false;
        // Answered no, the close is refused and the window stays visible; the next close, answered
        // yes, hides the window and emits exitConfirmed once.
        w.close();
        QVERIFY(w.isVisible());
        QCOMPARE(f.dialogs.questions, QStringList{"您确定要退出程序吗?"});
        f.dialogs.answerYes = true;
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(exits.size(), 1);
    }

    void toolbarOpensSecondaryWindowsAndTheHomePage() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.TriggerToolbar(ui::ToolbarButton::HomePage);
        // The home page opens one URL through the recording desktop, and Contact creates a dialog
        // named 联系我们 as a child of the window.
        QCOMPARE(f.desktop.opened.size(), 1);
        w.TriggerToolbar(ui::ToolbarButton::Contact);
        QVERIFY(w.findChild<QDialog*>("联系我们"));
    }

    void funToolsItemFifteenOpensTheClockToolEachTime() {
        MainWindowFixture f;
        MainWindow& w = f.window();
        w.TriggerToolbar(ui::ToolbarButton::FunTools);
        auto* funTools = w.findChild<ui::FunToolsPage*>();
        QVERIFY(funTools);
        funTools->ShowFunPage(ui::kCalendarFunPage);
        funTools->ShowFunPage(0);
        // Opening the calendar fun page twice, with another page shown in between, creates a new
        // clock tool each time, two in all.
        funTools->ShowFunPage(ui::kCalendarFunPage);
        QTRY_COMPARE(w.findChildren<ui::ClockToolWindow*>().size(), 2);
        // The tools are closed so that no tool window outlives the test.
        for (ui::ClockToolWindow* clock : w.findChildren<ui::ClockToolWindow*>())
            clock->close();
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
