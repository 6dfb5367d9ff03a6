// Main page 6 "趣味工具" and main page 1 "生辰八字": the menu and inner pages, the offline
// texts and every online tool against fake sites on 127.0.0.1.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_sites.h"
#include "main_window_fixture.h"
#include "report/conception_chart.h"
#include "ui/common/browser_page.h"
#include "ui/funtools/fun_text_pages.h"
#include "ui/funtools/fun_tools_page.h"
#include "ui/main/settings_panel.h"

using namespace qiming;
using qiming::testing::FakeSites;

namespace {

// Every site of deploy.ini served by `sites`.
void PointSitesAt(const QString& dataFolder, const FakeSites& sites) {
    // Rewrites deploy.ini in the program's data folder before the window reads it; Truncate drops
    // any earlier contents.
    QFile file(dataFolder + QStringLiteral("/deploy.ini"));
    // A QVERIFY here returns from this helper only, but it still fails the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray host = QByteArray::fromStdString(sites.host());
    // Keys A to E all name the fake server's host, so a tool that reads any of these keys reaches
    // the fake sites.
    file.write("[sites]\nA=" + host + "\nB=" + host + "\nC=" + host + "\nD=" + host + "\nE=" + host + "\n");
}

// Looks up the fun-tools page in the main window by type, passing an empty name.
ui::FunToolsPage& FunTools(const MainWindowFixture& f) { return *Child<ui::FunToolsPage>(f.window(), QString()); }

void ClickMenuItem(ui::FunToolsPage& page, int k) {
    QListWidget* items = page.MenuItems();
    // Clicks the centre of item k in the list's viewport, so the selection comes through the mouse
    // path rather than through setCurrentRow.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(k)).center());
}

// Returns the text of a plain-text box or a label, and an empty string for any other widget, so a
// contains() check keeps failing until such a widget shows the answer.
QString ShownText(QWidget* widget) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return {};
}

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Both ends are included: Numbers(18, 45) gives 28 strings, and first greater than last gives an
// empty list.
QStringList Numbers(int first, int last) {
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

}  // namespace

class FunToolsTest : public QObject {
    Q_OBJECT
private slots:
    void menuSwitchesTheInnerPagesAndCalendarItemRequestsTheClockEachTime() {
        MainWindowFixture f;
        f.window().Pages()->setCurrentIndex(ui::kFunToolsPage);
        ui::FunToolsPage& page = FunTools(f);
        QTabWidget* inner = Child<QTabWidget>(page, QStringLiteral("高级选择夹2"));
        // The inner pages are tabbed by number, "1" up to "16".
        QCOMPARE(inner->count(), ui::kFunPageCount);
        QCOMPARE(inner->tabText(0), QString("1"));
        QCOMPARE(inner->tabText(15), QString("16"));
        QCOMPARE(page.MenuItems()->item(15)->text(), QString("万年历"));
        QVERIFY(Child<QWidget>(page, QStringLiteral("卷帘式菜单1")));
        QSignalSpy clock(&page, &ui::FunToolsPage::clockToolRequested);
        // Each menu item shows the inner page of the same index, and none of these items asks for
        // the clock tool.
        for (int k : {1, 3, 4, 5, 6, 7, 10, 11, 14, 0}) {
            ClickMenuItem(page, k);
            QCOMPARE(inner->currentIndex(), k);
        }
        QCOMPARE(clock.count(), 0);
        ClickMenuItem(page, ui::kCalendarFunPage);
        QCOMPARE(inner->currentIndex(), ui::kCalendarFunPage);
        // The calendar item asks for the clock tool on every click, including after leaving it and
        // coming back.
        QCOMPARE(clock.count(), 1);
        ClickMenuItem(page, 0);
        ClickMenuItem(page, ui::kCalendarFunPage);
        QCOMPARE(clock.count(), 2);
    }

    void browsersAreCreatedWhenFirstShown() {
        MainWindowFixture f([](const QString& folder) {
            QFile file(folder + QStringLiteral("/deploy.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Only the knowledge key is set, at port 9, so the browser start addresses can be
            // checked without loading anything.
            file.write("[sites]\nknowledge=127.0.0.1:9\n");
        });
        f.window().Pages()->setCurrentIndex(ui::kFunToolsPage);
        ui::FunToolsPage& page = FunTools(f);
        // Browsers are created only when their page is first shown, so none exists before then.
        QVERIFY(!page.findChild<QWidget*>(QStringLiteral("超文本浏览框2")));
        const QStringList browsers = {"超文本浏览框2", "超文本浏览框4", "超文本浏览框6", "超文本浏览框百家姓"};
        const QStringList paths = {"/P20090828/html2/", "/P20090828/html/", "/P20090828/page3/index.htm",
                                   "/P20090828/gzzs/bjx.htm"};
        // Menu items 8, 9, 12 and 13 hold the browser pages, in the same order as the names and
        // paths.
        const int items[] = {8, 9, 12, 13};
        for (int i = 0; i < browsers.size(); ++i) {
            ClickMenuItem(page, items[i]);
            auto* browserPage = qobject_cast<ui::BrowserPage*>(page.InnerPages()->currentWidget());
            QVERIFY(browserPage);
            QCOMPARE(browserPage->StartAddress(), QUrl("http://127.0.0.1:9" + paths[i]));
            QVERIFY(browserPage->Browser());
            QCOMPARE(browserPage->Browser()->objectName(), browsers[i]);
        }
    }

    void boyOrGirlListsAreFilledOnceHoweverOftenThePageIsShown() {
        MainWindowFixture f;
        f.window().Pages()->setCurrentIndex(ui::kFunToolsPage);
        ui::FunToolsPage& page = FunTools(f);
        // Showing the page three times must not refill its lists: each still holds one entry per
        // value.
        for (int shown = 0; shown < 3; ++shown) {
            page.ShowFunPage(ui::kBoyOrGirlFunPage);
            page.ShowFunPage(0);
        }
        QCOMPARE(Items(Child<QComboBox>(page, QStringLiteral("组合框生男生女月"))), Numbers(1, 12));
        QCOMPARE(Items(Child<QComboBox>(page, QStringLiteral("组合框生男生女岁数"))), Numbers(18, 45));
        QCOMPARE(Items(Child<QComboBox>(page, QStringLiteral("组合框生男生女岁数1"))), Numbers(18, 45));
        // The ages run from 18 to 45, and the second list opens on 22 and on the first sex, 小王子.
        QCOMPARE(Child<QComboBox>(page, QStringLiteral("组合框生男生女岁数1"))->currentText(), QString("22"));
        QCOMPARE(Child<QComboBox>(page, QStringLiteral("组合框生男生女男女"))->currentText(), QString("小王子"));
    }

    void plannerWritesTheChartAnswer_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("boy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        // Both ends of the age range and one age between them, each as a boy without a name and a
        // girl with a name. An empty name is greeted as 网友.
        for (int age : {18, 31, 45}) {
            QTest::addRow("%d boy", age) << age << true << ""
                                         << "亲爱的网友,你好";
            QTest::addRow("%d girl", age) << age << false << "小红"
                                          << "亲爱的小红,你好";
        }
    }
    void plannerWritesTheChartAnswer() {
        QFETCH(int, age);
        QFETCH(bool, boy);
        QFETCH(QString, name);
        QFETCH(QString, greeting);
        MainWindowFixture f;
        ui::FunToolsPage& page = FunTools(f);
        page.ShowFunPage(ui::kBoyOrGirlFunPage);
        Child<QLineEdit>(page, QStringLiteral("编辑框生男生女名字1"))->setText(name);
        Child<QComboBox>(page, QStringLiteral("组合框生男生女岁数1"))->setCurrentText(QString::number(age));
        // Index 0 of the sex list wishes for a boy and index 1 for a girl.
        Child<QComboBox>(page, QStringLiteral("组合框生男生女男女"))->setCurrentIndex(boy ? 0 : 1);
        Child<QPushButton>(page, QStringLiteral("按钮开始想要男女推算"))->click();
        const auto sex = boy ? report::WishedSex::Boy : report::WishedSex::Girl;
        // The answer is the greeting, a newline, and then the chart answer that ConceptionAnswer
        // gives for the same age and sex.
        QCOMPARE(Child<QPlainTextEdit>(page, QStringLiteral("编辑框生男生女查询结果"))->toPlainText(),
                 greeting + "\n" + QString::fromStdString(report::ConceptionAnswer(age, sex)));
    }

    void zodiacYearTextOfTheChosenAnimal() {
        QTemporaryDir texts;
        QFile dragon(texts.filePath(QStringLiteral("05-dragon.txt")));
        QVERIFY(dragon.open(QIODevice::WriteOnly));
        dragon.write("属龙的人2012年总体运势\r\n\r\n断言：展蓬张帆游大海，忽然一阵顶头风\r\n");
        dragon.close();
        // The page reads its texts from the given folder. The dated list still names 2012 although
        // the page's date is 2024.
        ui::ZodiacYearPage page(texts.path(), QDate(2024, 3, 1));
        auto* list = Child<QComboBox>(page, QStringLiteral("组合框生肖人士运程"));
        auto* box = Child<QPlainTextEdit>(page, QStringLiteral("编辑框龙年总体运势"));
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->currentText(), QString("生肖鼠的2012年的运程 "));
        // The box stays empty until an item is activated, even though 鼠 is current.
        QVERIFY(box->toPlainText().isEmpty());
        list->setCurrentText(QStringLiteral("生肖龙的2012年的运程 "));
        // Emitting activated runs the same path as a user's choice; setCurrentText alone does not
        // load a text.
        emit list->activated(list->currentIndex());
        const QStringList lines = box->toPlainText().split('\n');
        // The file's CRLF line ends come out as plain lines with no trailing carriage return.
        QCOMPARE(lines.value(0), QString("属龙的人2012年总体运势"));
        QCOMPARE(lines.value(1), QString());
        QCOMPARE(lines.value(2), QString("断言：展蓬张帆游大海，忽然一阵顶头风"));
        list->setEditable(true);
        // An edit text without the trailing space matches no item, yet the box still opens with
        // the dragon heading afterwards.
        list->setEditText(QStringLiteral("生肖龙的2012年的运程"));  // no trailing space: no match
        page.ShowZodiacYearText();
        QCOMPARE(box->toPlainText().split('\n').value(0), QString("属龙的人2012年总体运势"));
    }

    // The second list gives the outlook of the 干支 year of the page's date.
    void zodiacOutlookOfTheCurrentYear() {
        // No texts folder is given: the second list's outlook comes without any file.
        ui::ZodiacYearPage page(QString(), QDate(2024, 3, 1));
        auto* list = Child<QComboBox>(page, QStringLiteral("组合框生肖本年运程"));
        auto* box = Child<QPlainTextEdit>(page, QStringLiteral("编辑框龙年总体运势"));
        QCOMPARE(list->count(), 12);
        // Index 10 of the 鼠-first order is 狗; 2024 from March 1 is the 甲辰 year.
        list->setCurrentIndex(10);
        emit list->activated(10);
        const QString text = box->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("属狗的人2024年（甲辰年，龙年）运程")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("冲太岁")));
    }

    // The almanac shows the page's year and any year chosen; 2012 keeps its fixed table.
    void almanacOfTheChosenYear() {
        // The page is returned as a raw widget and owned here until the end of the test.
        std::unique_ptr<QWidget> page(ui::MakeAuspiciousDaysPage(QDate(2031, 5, 1)));
        auto* years = Child<QComboBox>(*page, QStringLiteral("组合框黄道吉日年份"));
        auto* box = Child<QPlainTextEdit>(*page, QStringLiteral("编辑框3"));
        QCOMPARE(years->currentText(), QString("2031"));
        // The page's own year gets the 建除十二神 table heading.
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("2031年黄道吉日表（建除十二神")));
        years->setCurrentText(QStringLiteral("2012"));
        // 2012 shows its fixed table, whose heading has nothing after the year.
        QCOMPARE(box->toPlainText().section('\n', 0, 0), QString("2012年黄道吉日表"));
        years->setCurrentText(QStringLiteral("1999"));
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("1999年黄道吉日表（")));
    }

    void programShowsEachAnimalsYearText_data() {
        QTest::addColumn<int>("animal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("verdict");
        const QStringList animals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
        const QStringList verdicts = {
            "好似花开当午日，恰如嫩柳遇春风", "财进自然星月朗，春回依旧百花香", "一朝细雨一朝晴，晴不多时雨又倾",
            "太阳加临气如虹 辞凶迎吉时运通",  "展蓬张帆游大海，忽然一阵顶头风", "花枝乍发遇冷霜，当空明月云遮光",
            "水满池塘花满枝，蜂飞蝶舞蛙鸣时", "虽有浮云掩月光，清风一阵天地畅", "南北东西皆亨通，往来有利乐无穷",
            "晓云山前雾重开，骤然风起雨又来", "云深有月光难见，海阔无风浪自涌", "顺风轻舟满扬帆，不料江头有险滩"};
        for (int a = 0; a < animals.size(); ++a) {
            // Only the rat's title includes 龙年.
            const QString title = "属" + animals[a] + (a == 0 ? "的人2012年龙年总体运势" : "的人2012年总体运势");
            QTest::addRow("%s", qPrintable(animals[a])) << a << title << "断言：" + verdicts[a];
        }
    }
    void programShowsEachAnimalsYearText() {
        QFETCH(int, animal);
        QFETCH(QString, title);
        QFETCH(QString, verdict);
        MainWindowFixture f;
        ui::FunToolsPage& page = FunTools(f);
        // Inner page 4 is the zodiac-year page.
        page.ShowFunPage(4);
        auto* list = Child<QComboBox>(page, QStringLiteral("组合框生肖人士运程"));
        list->setCurrentIndex(animal);
        emit list->activated(animal);
        const QStringList lines =
            Child<QPlainTextEdit>(page, QStringLiteral("编辑框龙年总体运势"))->toPlainText().split('\n');
        QCOMPARE(lines.value(0), title);
        QCOMPARE(lines.value(1), QString());
        QCOMPARE(lines.value(2), verdict);
        // Each animal's text is a little under or over a hundred lines.
        QVERIFY2(lines.size() >= 94 && lines.size() <= 104, qPrintable(QString::number(lines.size())));
        // The character after 属 is the animal's name.
        const QString name = title.mid(1, 1);
        QStringList headings = {"属" + name + "的人2012年财运运势", "属" + name + "的人2012年事业运势",
                                "属" + name + "的人2012年健康运势", "属" + name + "的人2012年感情运势",
                                "属" + name + "2012年吉祥物"};
        // Birth years of that animal from 1948 to 1996: for the dragon (a = 4) that is 1952, 1964,
        // 1976, 1988 and 2000.
        for (int year = 1948 + animal; year <= 1996 + animal; year += 12)
            headings << QString::number(year) + "年属" + name + "的人2012年运程";
        headings << "流年运程正月运程（阳历2月4日—3月4日）"
                 << "流年运程十二月运程（阳历1月5日—2月3日）";
        // Each heading must appear after the first line and be followed by an empty line.
        for (const QString& heading : headings) {
            const int at = lines.indexOf(heading);
            QVERIFY2(at > 0, qPrintable(heading));
            QCOMPARE(lines.value(at + 1), QString());
        }
        int months = 0;
        for (const QString& line : lines)
            months += line.startsWith("流年运程") ? 1 : 0;
        // One 流年运程 line for each of the twelve months.
        QCOMPARE(months, 12);
    }

    void textPagesHoldTheTablesAndFestivals() {
        MainWindowFixture f;
        ui::FunToolsPage& page = FunTools(f);
        const QStringList table = Child<QPlainTextEdit>(page, QStringLiteral("编辑框12"))->toPlainText().split('\n');
        QCOMPARE(table.value(0), QString("鼠   牛   虎   兔   龙   蛇   马   羊   猴   鸡   狗   猪 "));
        QCOMPARE(table.value(1), QString("子   丑   寅   卯   辰   巳   午   未   申   酉   戌   亥 "));
        QCOMPARE(table.value(2), QString("1900 1901 1902 1903 1904 1905 1906 1907 1908 1909 1910 1911 "));
        for (int row = 2; row < table.size() && !table[row].isEmpty(); ++row) {
            // Each year must stand in the column of its animal: 1904 is 4 years after 1900, so it
            // sits in column 4 under 龙 and 辰.
            const QStringList years = table[row].trimmed().split(' ');
            for (int column = 0; column < years.size(); ++column)
                QCOMPARE((years[column].toInt() - 1900) % 12, column);
        }
        // The almanac opens on the current year; choosing 2012 shows the fixed 2012 table.
        Child<QComboBox>(page, QStringLiteral("组合框黄道吉日年份"))->setCurrentText(QStringLiteral("2012"));
        // With 2012 chosen, 编辑框3 begins with the fixed table's title and its first day.
        const QStringList days = Child<QPlainTextEdit>(page, QStringLiteral("编辑框3"))->toPlainText().split('\n');
        QCOMPARE(days.value(0), QString("2012年黄道吉日表"));
        QCOMPARE(days.value(1), QString("2012年1月1日  农历十二月初八  星期日  冲兔 煞东"));
        QVERIFY(Child<QPlainTextEdit>(page, QStringLiteral("编辑框4"))->toPlainText().contains("元旦 [1月1日]"));
    }

    // Each row gives the button, the path it must post to, a part of the post body, the widget
    // showing the answer, and text the fake site's answer must produce there.
    void eachOnlineToolPostsToItsSiteAndShowsTheAnswer_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bodyPart");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blood type") << "按钮查看血型配对"
                                    << "/xuexing/index.asp"
                                    << "chk=xuexingpeidui&p3=AB&p4=AB"
                                    << "编辑框血型配对"
                                    << "配对血型：A型和O型\n\n配对指数：90分\n\n性格互补\n感情稳定";
        QTest::newRow("constellation") << "按钮查看星座配对"
                                       << "/starpd/index.asp"
                                       << "p1=%B0%D7%D1%F2%D7%F9"
                                       << "标签星座配对结果"
                                       << "星座配对结果：白羊座和双鱼座：配对指数80";
        QTest::newRow("zodiac") << "按钮查看生肖"
                                << "/shengxiaopeidui.asp"
                                << "chk=shengxiaopeidui"
                                << "编辑框生肖查看"
                                << "鼠  和  猪\n";
        QTest::newRow("boy or girl") << "按钮开始推算男女"
                                     << "/yuce/snsn.asp"
                                     << "act=ok&cs=1&mqname="
                                     << "编辑框生男生女查询结果"
                                     << "生男孩的几率较大 \n仅供参考祝好运";
        // The number is typed as "123 45" but posted as 12345, without the space.
        QTest::newRow("number") << "按钮号码吉凶开始分析"
                                << "/yuce/hmjx.asp"
                                << "word=12345&k=QQ%BA%C5%C2%EB"
                                << "编辑框分析号码结果"
                                << "您分析的号码：12345";
        QTest::newRow("fingerprint") << "按钮指纹代码测算"
                                     << "/yuce/zwsm.asp"
                                     << "zwdm=xxoox"
                                     << "标签性格解析"
                                     << "性格开朗，乐于助人";
        QTest::newRow("acrostic") << "按钮开始作诗"
                                  << "/baiduapp/cts.php"
                                  << "cipaiid=5&poemC_type=cangtou"
                                  << "编辑框_诗词"
                                  << "春风拂面暖人心\n华灯初上照归人";
        QTest::newRow("name test") << "按钮_开始算命"
                                   << "/name2.php"
                                   << "xing=%CD%F5&ming=%D7%D3%D0%F9"
                                   << "编辑框生辰八字"
                                   << "姓名：王子轩";
    }
    void eachOnlineToolPostsToItsSiteAndShowsTheAnswer() {
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(QString, bodyPart);
        QFETCH(QString, output);
        QFETCH(QString, shown);
        FakeSites sites;
        // deploy.ini is written before the window starts, pointing every site key at the fake
        // server.
        MainWindowFixture f([&sites](const QString& folder) { PointSitesAt(folder, sites); });
        ui::MainWindow& w = f.window();
        FunTools(f).ShowFunPage(ui::kBoyOrGirlFunPage);
        // The name test takes the family name from the settings panel and the given name from its
        // own box.
        w.Settings().SetFamilyNameText(QStringLiteral("王"));
        Child<QLineEdit>(w, QStringLiteral("编辑框生辰八字名字"))->setText(QStringLiteral("子轩"));
        Child<QLineEdit>(w, QStringLiteral("编辑框分析号码"))->setText(QStringLiteral("123 45"));
        Child<QLineEdit>(w, QStringLiteral("编辑框指纹代码"))->setText(QStringLiteral("xxoox"));
        Child<QLineEdit>(w, QStringLiteral("编辑框_输入汉字"))->setText(QStringLiteral("春华"));
        Child<QPushButton>(w, button)->click();
        // The answer arrives asynchronously through the event loop, so QTRY polls for up to 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(ShownText(Child<QWidget>(w, output)).contains(shown), 20000);
        const auto requests = sites.RequestsTo(path.toStdString());
        // Each button sends exactly one request to its path, as a POST.
        QCOMPARE(requests.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(requests.front().method), QString("POST"));
        QVERIFY2(QString::fromStdString(requests.front().body).contains(bodyPart), requests.front().body.c_str());
    }

    void shortFingerprintCodeEmptiesTheTitleUntilTheNextReading() {
        FakeSites sites;
        MainWindowFixture f([&sites](const QString& folder) { PointSitesAt(folder, sites); });
        ui::MainWindow& w = f.window();
        auto* code = Child<QLineEdit>(w, QStringLiteral("编辑框指纹代码"));
        auto* read = Child<QPushButton>(w, QStringLiteral("按钮指纹代码测算"));
        auto* title = Child<QLabel>(w, QStringLiteral("标签指纹代码为"));
        auto* shownCode = Child<QLabel>(w, QStringLiteral("标签指纹代码"));
        // The title label starts with its heading and a line break.
        QCOMPARE(title->text(), QString("您的指纹代码为：\n"));
        code->setText(QStringLiteral("xxoo"));
        read->click();
        // A four-letter code is still posted once, and the shown code is replaced by the error
        // text.
        QTRY_COMPARE_WITH_TIMEOUT(shownCode->text(), QString("指纹代码出错，请输入5个x或o的字母"), 20000);
        // After an error the title stays empty until a valid reading sets it again.
        QCOMPARE(title->text(), QString());
        QCOMPARE(sites.RequestsTo("/yuce/zwsm.asp").size(), std::size_t{1});
        code->setText(QStringLiteral("xxoox"));
        read->click();
        QTRY_COMPARE_WITH_TIMEOUT(shownCode->text(), QString("xxoox"), 20000);
        QCOMPARE(title->text(), QString("您的指纹代码为：\n"));
    }

    void acrosticButtonIsDisabledWhileThePoemIsFetched() {
        FakeSites sites;
        MainWindowFixture f([&sites](const QString& folder) { PointSitesAt(folder, sites); });
        auto* write = Child<QPushButton>(f.window(), QStringLiteral("按钮开始作诗"));
        auto* status = Child<QLabel>(f.window(), QStringLiteral("标签藏头诗提示"));
        write->click();
        // The button is disabled and the wait text shown right after the click, before any answer
        // arrives.
        QVERIFY(!write->isEnabled());
        QCOMPARE(status->text(), QString("请稍后......"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("已完成"), 20000);
        // The button is enabled again only once the poem has been fetched and the status reads
        // 已完成.
        QVERIFY(write->isEnabled());
    }

    void clickInTheCharacterBoxEmptiesIt() {
        MainWindowFixture f;
        // Inner page 14 holds the character box.
        FunTools(f).ShowFunPage(14);
        auto* characters = Child<QLineEdit>(f.window(), QStringLiteral("编辑框_输入汉字"));
        characters->setText(QStringLiteral("春华秋实"));
        // A right click leaves the text as it is; only a left click clears it.
        QTest::mouseClick(characters, Qt::RightButton);
        QCOMPARE(characters->text(), QString("春华秋实"));
        QTest::mouseClick(characters, Qt::LeftButton);
        QCOMPARE(characters->text(), QString());
    }

    void nameTestPageCarriesItsInstruction() {
        MainWindowFixture f;
        const QString instruction = Child<QLabel>(f.window(), QStringLiteral("标签8"))->text();
        QVERIFY(instruction.startsWith(" 算命说明：姓名必须输入中文"));
        QVERIFY(instruction.endsWith("输入完毕后请点击下面的开始算命按钮开始！"));
        // The 标签8 found by name in the whole window is the same label that sits on the name-test
        // page.
        QCOMPARE(f.window().Pages()->widget(ui::kNameTestPage)->findChild<QLabel*>(QStringLiteral("标签8")),
                 Child<QLabel>(f.window(), QStringLiteral("标签8")));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(FunToolsTest)
#include "fun_tools_test.moc"
