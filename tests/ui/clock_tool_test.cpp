// The "农历时钟工具" window on a hand-set clock, with the system clock, power and
// message boxes recorded instead of used.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "calendar/calendar_facility.h"
#include "calendar/clock.h"
#include "clocktool/calendar_card.h"
#include "clocktool/date_time_text.h"
#include "gbk_test_text.h"
#include "main_window_fixture.h"
#include "platform/power_control.h"
#include "platform/system_time.h"
#include "ui/clock/card_page.h"
#include "ui/clock/clock_face.h"
#include "ui/clock/clock_tool_window.h"
#include "ui/clock/lunar_date_picker.h"
#include "ui/clock/lunar_month_view.h"
#include "ui/clock/tasks_page.h"
#include "ui/clock/time_page.h"
#include "ui/common/user_dialogs.h"

using namespace qiming;
using calendar::CivilDateTime;
using ui::ClockToolWindow;

Q_DECLARE_METATYPE(qiming::calendar::CivilDateTime)

namespace {

// Hand-set clock: Now returns whatever was last stored in now, so the window sees time move only
// when a test assigns it, and every tick is repeatable.
class ManualClock final : public calendar::Clock {
public:
    CivilDateTime Now() const override { return now; }
    CivilDateTime now;
};

// Builds a moment on 2014-03-08, a Saturday and lunar 2014 second month, day 8 by the card and
// month-view checks. Most tests start at At(10, 0, 0), the fixture's default.
CivilDateTime At(int hour, int minute, int second) { return {{2014, 3, 8}, hour, minute, second}; }

// The window gets references to the clock, system time, power and dialogs through
// ClockToolServices. These are declared before window, so they are built first and destroyed after
// it, and the references stay valid for the window's whole life.
struct ClockToolFixture {
    ManualClock clock;
    platform::RecordingSystemTime systemTime;
    platform::RecordingPowerControl power;
    ui::RecordingDialogs dialogs;
    std::unique_ptr<ClockToolWindow> window;

    // The clock is set before the window is built, so everything the window fills in on
    // construction comes from now. The default 10:00:00 gives "2014年3月8日10时" in 编辑框2 and
    // "10:00:00" on the card.
    explicit ClockToolFixture(const CivilDateTime& now = At(10, 0, 0)) {
        clock.now = now;
        window = std::make_unique<ClockToolWindow>(ui::ClockToolServices{clock, systemTime, power, dialogs});
    }

    // Forwards to the free Child lookup on the window, passing on the caller's source location
    // rather than this helper's own.
    template <typename T>
    T* Child(const char* name, const std::source_location where = std::source_location::current()) const {
        return ::Child<T>(*window, QString::fromUtf8(name), where);
    }

    // Moves the clock a second at a time up to `to`, ticking the window each second;
    // returns the moments at which a new message was shown.
    QList<CivilDateTime> TickUntil(const CivilDateTime& to) {
        // Moments at which the message count grew; a tick that shows two messages is still
        // recorded once.
        QList<CivilDateTime> shownAt;
        // Strict less-than on civil seconds. The clock is advanced before each tick, so the last
        // tick happens at exactly `to`: from 10:00:00 to 10:00:03 ticks at :01, :02 and :03. A
        // `to` at or before now ticks nothing and returns an empty list.
        while (calendar::CivilSecondsOf(clock.now) < calendar::CivilSecondsOf(to)) {
            clock.now = clocktool::AddSeconds(clock.now, 1);
            const qsizetype before = dialogs.messages.size();
            window->ClockTick();
            if (dialogs.messages.size() > before)
                shownAt.append(clock.now);
        }
        return shownAt;
    }

    // Ticks the task's box and then presses 按钮3. startingAgainRestartsTheEyeRestCount presses 按钮3
    // alone a second time to restart a task that is already running.
    void StartTask(const char* checkBox) {
        Child<QCheckBox>(checkBox)->setChecked(true);
        Child<QPushButton>("按钮3")->click();
    }
};

}  // namespace

class ClockToolTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a tab index and the QTabWidget size expected while that tab is current.
    void pagesAndTheirSizes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("tabSize");
        QTest::newRow("农历") << 0 << QSize(380, 326);
        QTest::newRow("公历") << 1 << QSize(287, 218);
        QTest::newRow("日历牌") << 2 << QSize(250, 290);
        QTest::newRow("时间") << 3 << QSize(410, 312);
        QTest::newRow("事务") << 4 << QSize(380, 286);
    }
    void pagesAndTheirSizes() {
        QFETCH(int, page);
        QFETCH(QSize, tabSize);
        ClockToolFixture tool;
        auto* tabs = tool.Child<QTabWidget>("万年历选择夹");
        QCOMPARE(tool.window->windowTitle(), QString("农历时钟工具"));
        QCOMPARE(tabs->count(), 5);
        tabs->setCurrentIndex(page);
        QCOMPARE(tabs->pos(), QPoint(4, 4));
        // The window is the tab widget plus a fixed 14×38. With the tabs at (4, 4), that leaves 10
        // pixels to the right and 34 below.
        QCOMPARE(tool.window->size(), tabs->size() + QSize(14, 38));
        // The card's backdrop (246×266) is a little more than the page area that this tab
        // bar leaves at 250×290: that page grows by the difference, the others keep their size.
        if (page == ClockToolWindow::kCardPage)
            QVERIFY(tabs->size().expandedTo(tabSize) == tabs->size() && tabs->width() - tabSize.width() <= 8 &&
                    tabs->height() - tabSize.height() <= 8);
        else
            QCOMPARE(tabs->size(), tabSize);
        tool.window->show();
        // Layout settles only after show, so QTRY waits until the current page's children all lie
        // inside the page.
        QTRY_VERIFY(tabs->currentWidget()->rect().contains(tabs->currentWidget()->childrenRect()));
        // 图片框4 holds the calendar card and is shown only while the card tab is current.
        QCOMPARE(tool.Child<QFrame>("图片框4")->isHidden(), page != ClockToolWindow::kCardPage);
    }

    void pagesGrowForALargerFont() {
        // The font of a 120 DPI screen: the tab bar stays whole, no page is cut, every
        // caption is whole, the lunar month's title fits between its arrows.
        const QFont normal = QApplication::font();
        QFont larger = normal;
        // Scaling the point size by 1.25 gives the 120/96 ratio between a 120 DPI screen and the
        // usual 96.
        larger.setPointSizeF(normal.pointSizeF() * 1.25);
        QApplication::setFont(larger);
        // The guard restores the application font even when a QVERIFY returns early, so later
        // tests in the run are not left with the larger font.
        const auto restore = qScopeGuard([&normal] { QApplication::setFont(normal); });
        ClockToolFixture tool;
        tool.window->show();
        auto* tabs = tool.Child<QTabWidget>("万年历选择夹");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the newly current page lay out with the larger font before anything is
            // measured.
            QApplication::processEvents();
            // A tab bar at least as wide as its size hint shows every tab without eliding or
            // scroll buttons.
            QVERIFY2(tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width(), qPrintable(tabs->tabText(page)));
            QWidget* shown = tabs->currentWidget();
            QVERIFY2(shown->rect().contains(shown->childrenRect()), qPrintable(tabs->tabText(page)));
            QVERIFY(tool.window->rect().contains(tabs->geometry()));
            // Checks every non-wrapping label and every button with visible text. Word-wrapped
            // labels are skipped because they may break their text over lines, and hidden controls
            // are skipped because they take no room.
            for (const QWidget* control : shown->findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<const QLabel*>(control); label && !label->wordWrap())
                    text = label->text();
                else if (auto* button = qobject_cast<const QAbstractButton*>(control))
                    text = button->text();
                if (text.isEmpty() || !control->isVisible())
                    continue;
                // The caption's width in the control's own font must fit inside its contents
                // rectangle, so no text is cut.
                QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= control->contentsRect().width(),
                         qPrintable(tabs->tabText(page) + ": " + text));
            }
        }
        // The month view paints its title itself, so it is measured with TitleFont against
        // TitleArea rather than through a child label.
        auto* view = tool.Child<ui::LunarMonthView>("农历月历1");
        QVERIFY2(QFontMetrics(view->TitleFont()).horizontalAdvance(view->Title()) <= view->TitleArea().width(),
                 qPrintable(view->Title()));
    }

    // Services are built by hand because OpenClockTool creates the windows itself; both windows
    // share the same four recorders.
    void openingMakesANewModelessWindowEachTime() {
        ManualClock clock;
        clock.now = At(10, 0, 0);
        platform::RecordingSystemTime systemTime;
        platform::RecordingPowerControl power;
        ui::RecordingDialogs dialogs;
        const ui::ClockToolServices services{clock, systemTime, power, dialogs};
        QPointer<ClockToolWindow> first = ui::OpenClockTool(services);
        QPointer<ClockToolWindow> second = ui::OpenClockTool(services);
        // Two calls must give two distinct live windows.
        QVERIFY(first && second && first != second);
        QVERIFY(!first->isModal());
        QVERIFY(first->findChild<QTimer*>(QStringLiteral("时钟1"))->isActive());
        first->close();
        second->close();
        // A QPointer turns null only when the window object is destroyed, so this shows that
        // closing destroys each window. QTRY lets the event loop run until that happens.
        QTRY_VERIFY(first.isNull() && second.isNull());
    }

    // Opened from the program, the tool is parented to the main window yet is still its own
    // visible top-level window.
    void theProgramOpensItOverTheMainWindow() {
        MainWindowFixture program;
        QPointer<ClockToolWindow> tool = program.program->OpenClockTool();
        QVERIFY(tool);
        QCOMPARE(tool->parentWidget(), &program.window());
        QVERIFY(tool->isWindow() && tool->isVisible());
        QVERIFY(!tool->findChild<QCheckBox*>(QStringLiteral("选择框3"))->isChecked());
        tool->close();
        QTRY_VERIFY(tool.isNull());
    }

    void closingEndsTimersAndTasks() {
        ClockToolFixture tool;
        tool.StartTask("选择框1");
        QVERIFY(tool.Child<QTimer>("时钟1")->isActive());
        // 时钟1 ticks once a second and 时钟2 once a minute.
        QCOMPARE(tool.Child<QTimer>("时钟1")->interval(), 1000);
        QCOMPARE(tool.Child<QTimer>("时钟2")->interval(), 60000);
        tool.window->close();
        QVERIFY(!tool.Child<QTimer>("时钟1")->isActive());
        QVERIFY(!tool.Child<QTimer>("时钟2")->isActive());
        // Closing also turns off the eye-rest switch in the schedule, not only the timers.
        QVERIFY(!tool.window->Tasks().Schedule().Switches().eyeRest);
    }

    void aNewWindowStartsWithEveryTaskOff() {
        ClockToolFixture tool;
        for (const char* name : {"选择框1", "选择框2", "选择框3", "选择框4"})
            QVERIFY(!tool.Child<QCheckBox>(name)->isChecked());
        // Defaults come from the 10:00:00 clock. The eye-rest start and 编辑框7 are the current hour,
        // the reminder in 编辑框4 is an hour later (11时), and 编辑框6 is ten minutes later (10时10分).
        QCOMPARE(tool.Child<QLineEdit>("编辑框2")->text(), QString("2014年3月8日10时"));
        QCOMPARE(tool.Child<QLineEdit>("编辑框3")->text(), QString("50"));
        QCOMPARE(tool.Child<QLineEdit>("编辑框4")->text(), QString("2014年3月8日11时"));
        QCOMPARE(tool.Child<QLineEdit>("编辑框5")->text(), QString("现在有一件重要的事情要办!"));
        QCOMPARE(tool.Child<QLineEdit>("编辑框6")->text(), QString("2014年3月8日10时10分"));
        QCOMPARE(tool.Child<QLineEdit>("编辑框7")->text(), QString("2014年3月8日10时"));
    }

    void lunarPageViewModeAndToday() {
        ClockToolFixture tool;
        auto* view = tool.Child<ui::LunarMonthView>("农历月历1");
        // The view opens on the clock's date, lunar 2014, month 2, day 8.
        QCOMPARE(view->SelectedDate(), QDate(2014, 3, 8));
        QCOMPARE(view->LunarYear(), 2014);
        QCOMPARE(view->LunarMonth(), 2);
        QCOMPARE(view->LunarDay(), 8);
        tool.Child<QRadioButton>("单选框2")->click();
        QCOMPARE(view->ViewMode(), ui::LunarMonthView::kLunarView);
        tool.Child<QRadioButton>("单选框1")->click();
        QCOMPARE(view->ViewMode(), ui::LunarMonthView::kGregorianView);
        // Moves the selection far away so that the 按钮2 click must bring it back to the clock's
        // date.
        view->SetSelectedDate(QDate(2020, 1, 1));
        tool.Child<QPushButton>("按钮2")->click();
        QCOMPARE(view->SelectedDate(), QDate(2014, 3, 8));
    }

    void explanationsToggleOverTheirCalendars() {
        ClockToolFixture tool;
        auto* lunarBox = tool.Child<QPlainTextEdit>("编辑框农历");
        auto* view = tool.Child<ui::LunarMonthView>("农历月历1");
        QVERIFY(lunarBox->toPlainText().startsWith("    中国是世界上最古老的文明国家之一"));
        // 按钮公历说明 toggles: the first click shows the explanation in place of the month view, and
        // the second click swaps them back.
        tool.Child<QPushButton>("按钮公历说明")->click();
        QVERIFY(!lunarBox->isHidden() && view->isHidden());
        // The explanation box takes the month view's exact geometry, so the two swap in place.
        QCOMPARE(lunarBox->geometry(), view->geometry());
        tool.Child<QPushButton>("按钮公历说明")->click();
        QVERIFY(lunarBox->isHidden() && !view->isHidden());

        tool.window->Pages()->setCurrentIndex(ClockToolWindow::kGregorianPage);
        auto* gregorianBox = tool.Child<QPlainTextEdit>("编辑框公历");
        QVERIFY(gregorianBox->toPlainText().startsWith("    公历传自欧洲"));
        // On the Gregorian page, 按钮4 shows the explanation and hides the calendar, 编辑框1 and 组合框2;
        // 按钮5 brings them back.
        tool.Child<QPushButton>("按钮4")->click();
        QVERIFY(!gregorianBox->isHidden());
        QVERIFY(tool.Child<QCalendarWidget>("月历1")->isHidden());
        QVERIFY(tool.Child<QLineEdit>("编辑框1")->isHidden());
        QVERIFY(tool.Child<QComboBox>("组合框2")->isHidden());
        // At this point 透明标签1 reads with a 公元 prefix, unlike the "2014年3月" that calendarCard sees
        // right after construction.
        QCOMPARE(tool.Child<QLabel>("透明标签1")->text(), QString("公元2014年3月"));
        tool.Child<QPushButton>("按钮5")->click();
        QVERIFY(gregorianBox->isHidden());
        QVERIFY(!tool.Child<QComboBox>("组合框2")->isHidden());
        QCOMPARE(tool.Child<QCalendarWidget>("月历1")->selectedDate(), QDate(2014, 3, 8));
        // The month list has twelve entries.
        QCOMPARE(tool.Child<QComboBox>("组合框2")->count(), 12);
    }

    // Saturday shows both the day and the weekday in red. Monday shows the day in teal and the
    // weekday in black.
    void calendarCard_data() {
        QTest::addColumn<CivilDateTime>("now");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QColor>("dayColour");
        QTest::addColumn<QColor>("weekdayColour");
        QTest::newRow("Saturday") << At(10, 0, 0) << "星期六" << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("Monday") << CivilDateTime{{2014, 3, 10}, 10, 0, 0} << "星期一" << QColor(0, 128, 128)
                                << QColor(0, 0, 0);
    }
    void calendarCard() {
        QFETCH(CivilDateTime, now);
        QFETCH(QString, weekday);
        QFETCH(QColor, dayColour);
        QFETCH(QColor, weekdayColour);
        // The window is built at the row's moment, so the card shows that day.
        ClockToolFixture tool(now);
        QCOMPARE(tool.Child<QLabel>("透明标签1")->text(), QString("2014年3月"));
        QCOMPARE(tool.Child<QLabel>("透明标签2")->text(), QString::number(now.date.day));
        QCOMPARE(tool.Child<QLabel>("透明标签3")->text(), weekday);
        QCOMPARE(tool.Child<QLabel>("透明标签4")->text(), QString("10:00:00"));
        // Both 2014-03-08 and 2014-03-10 fall in lunar 2014 second month, so both rows share this
        // prefix.
        QVERIFY(tool.Child<QLabel>("透明标签5")->text().startsWith("农历:二零一四年二月"));
        // The pillars label must be "四柱:" followed by PillarsText of the same moment the clock
        // reports.
        QCOMPARE(tool.Child<QLabel>("透明标签6")->text(),
                 "四柱:" + Q(clocktool::PillarsText(calendar::FourPillarsOf(now))));
        QCOMPARE(tool.Child<QLabel>("透明标签2")->palette().color(QPalette::WindowText), dayColour);
        QCOMPARE(tool.Child<QLabel>("透明标签3")->palette().color(QPalette::WindowText), weekdayColour);
        // The card frame sits at a fixed place inside the card page.
        QCOMPARE(tool.Child<QFrame>("图片框4")->geometry(), QRect(36, 49, 183, 213));
    }

    void solarTermListOfTheViewsYear() {
        ClockToolFixture tool;
        // The list follows the month view's selected year, set here away from the clock's month.
        tool.Child<ui::LunarMonthView>("农历月历1")->SetSelectedDate(QDate(2014, 6, 1));
        tool.window->Pages()->setCurrentIndex(ClockToolWindow::kCardPage);
        auto* list = tool.Child<QListWidget>("选择列表框1");
        tool.Child<QPushButton>("按钮7")->click();
        QVERIFY(!list->isHidden());
        // The open list covers almost the same area as the card frame (36, 49, 183, 213).
        QCOMPARE(list->geometry(), QRect(34, 48, 202, 217));
        QCOMPARE(list->count(), 24);
        // Item 0 is 立春, term 1 of the year, formatted with DateTimeText.
        QCOMPARE(list->item(0)->text(), "立春:" + Q(clocktool::DateTimeText(calendar::SolarTermMoment(2014, 1))));
        QVERIFY(list->item(0)->text().startsWith("立春:2014年2月4日6时"));
        // The list runs from 立春 in February round to 小寒 and 大寒, the two terms of the same year's
        // January, at its end.
        QVERIFY(list->item(22)->text().startsWith("小寒:2014年1月5日"));
        QVERIFY(list->item(23)->text().startsWith("大寒:2014年1月20日"));
        tool.Child<QPushButton>("按钮7")->click();
        QVERIFY(list->isHidden());
        // Hiding keeps the 24 items, and showing again does not add a second set.
        QCOMPARE(list->count(), 24);
    }

    void convertersOverTheCard() {
        ClockToolFixture tool;
        tool.window->Pages()->setCurrentIndex(ClockToolWindow::kCardPage);
        auto* panel = tool.Child<QFrame>("图片框5");
        auto* card = tool.Child<QFrame>("图片框4");
        tool.Child<QPushButton>("按钮7")->click();
        // 按钮8 opens the converter panel over the card. It also hides the solar-term list that 按钮7
        // just opened.
        tool.Child<QPushButton>("按钮8")->click();
        QVERIFY(!panel->isHidden() && card->isHidden());
        QVERIFY(tool.Child<QListWidget>("选择列表框1")->isHidden());
        // The panel takes the card frame's geometry, so they swap in place.
        QCOMPARE(panel->geometry(), QRect(36, 49, 183, 213));
        QCOMPARE(tool.Child<QLabel>("透明标签11")->text(), QString("农历日期:2014年2月8日"));
        tool.Child<QPushButton>("按钮8")->click();
        QVERIFY(panel->isHidden() && !card->isHidden());
        tool.Child<QPushButton>("按钮8")->click();
        // 按钮10 also closes the panel and brings the card back, along with the card's time label.
        tool.Child<QPushButton>("按钮10")->click();
        QVERIFY(panel->isHidden() && !card->isHidden());
        QVERIFY(!tool.Child<QLabel>("透明标签4")->isHidden());
    }

    void convertersStartAtTheCurrentTime() {
        ClockToolFixture tool(At(9, 5, 7));
        // The converters start at the clock's time, each field a plain number without a leading
        // zero (9, 5, 7).
        QCOMPARE(tool.Child<QLineEdit>("公历时编辑框")->text(), QString("9"));
        QCOMPARE(tool.Child<QLineEdit>("公历分编辑框")->text(), QString("5"));
        QCOMPARE(tool.Child<QLineEdit>("公历秒编辑框")->text(), QString("7"));
        QCOMPARE(tool.Child<QLineEdit>("公历秒1")->text(), QString("7"));
        // Both converters' pillar boxes must match FourPillarsOf the clock's moment.
        const QString pillars = Q(clocktool::PillarsText(calendar::FourPillarsOf(At(9, 5, 7))));
        QCOMPARE(tool.Child<QLineEdit>("公历柱编辑框")->text(), pillars);
        QCOMPARE(tool.Child<QLineEdit>("立春编辑框3")->text(), pillars);
        QCOMPARE(tool.Child<ui::LunarDatePicker>("农历日期框1")->Date(), QDate(2014, 3, 8));
    }

    // Each row names a converter's date box, hour box and pillar result box.
    void convertersTurnTheDayAt23_data() {
        QTest::addColumn<QByteArray>("dateBox");
        QTest::addColumn<QByteArray>("hourBox");
        QTest::addColumn<QByteArray>("resultBox");
        QTest::newRow("Gregorian") << QByteArray("公历日期框") << QByteArray("公历时编辑框")
                                   << QByteArray("公历柱编辑框");
        QTest::newRow("lunar") << QByteArray("农历日期框1") << QByteArray("公历时1") << QByteArray("立春编辑框3");
    }
    void convertersTurnTheDayAt23() {
        QFETCH(QByteArray, dateBox);
        QFETCH(QByteArray, hourBox);
        QFETCH(QByteArray, resultBox);
        ClockToolFixture tool;
        // 2014-03-08 is lunar 2014-02-08.
        if (dateBox == "公历日期框")
            tool.Child<QDateEdit>(dateBox.constData())->setDate(QDate(2014, 3, 8));
        else
            tool.Child<ui::LunarDatePicker>(dateBox.constData())->SetLunarDate(2014, 2, false, 8);
        // The result joins year, month, day and hour pillars with single spaces: index 2 is the
        // day pillar and index 3 the hour pillar.
        const QString sep = QStringLiteral(" ");
        // Pillars for 00:30 on the next day, whose day pillar the result must take from 23:00 on.
        const calendar::FourPillars nextDay = calendar::FourPillarsOf({{2014, 3, 9}, 0, 30, 0});
        auto* result = tool.Child<QLineEdit>(resultBox.constData());
        tool.Child<QLineEdit>(hourBox.constData())->setText("22");
        // At 22:00 the day pillar is still that of 2014-03-08.
        QVERIFY(result->text().split(sep).at(2) != Q(nextDay.day));
        tool.Child<QLineEdit>(hourBox.constData())->setText("23");
        const QStringList pillars = result->text().split(sep);
        QCOMPARE(pillars.at(2), Q(nextDay.day));
        // 23:00 already falls in the 子 hour.
        QVERIFY(pillars.at(3).endsWith("子"));
        tool.Child<QLineEdit>(hourBox.constData())->setText("99");
        // An hour out of range empties all four pillars, leaving only the three separators.
        QCOMPARE(result->text(), QString("   "));
    }

    void lunarPickerOffersLeapMonths() {
        ClockToolFixture tool;
        auto* picker = tool.Child<ui::LunarDatePicker>("农历日期框1");
        // 2014-10-24 is the first day of the leap ninth month, so the month list holds 13 months.
        picker->SetDate(QDate(2014, 10, 24));
        QCOMPARE(picker->MonthList()->currentText(), QString("闰九月"));
        QCOMPARE(picker->DayList()->currentText(), QString("初一"));
        QCOMPARE(picker->MonthList()->count(), 13);
        QSignalSpy changed(picker, &ui::LunarDatePicker::dateChanged);
        // Index 9 is 初十, nine days after 初一, which is 2014-11-02; the change emits dateChanged
        // once.
        picker->DayList()->setCurrentIndex(9);
        QCOMPARE(picker->Date(), QDate(2014, 11, 2));
        QCOMPARE(changed.size(), 1);
    }

    void lunarPickerKeepsMonthAndDayWhenTheYearChanges_data() {
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        // 2014-12-22 is lunar 2014 十一月 初一; 2023 has 闰二月, so 十一月 sits one place later.
        QTest::newRow("into a year with a leap month") << QDate(2014, 12, 22).addDays(14) << 2023 << "十一月"
                                                       << "十五";
        // 2014-10-24 plus 9 days is 闰九月初十. 2015 has no leap ninth month, so the plain 九月 keeps the
        // day.
        QTest::newRow("leap month the year lacks") << QDate(2014, 10, 24).addDays(9) << 2015 << "九月"
                                                   << "初十";
        // 2015-02-18 is lunar 2014 腊月 三十; 2015's 腊月 has 29 days.
        QTest::newRow("day past the month's end") << QDate(2015, 2, 18) << 2015 << "腊月"
                                                  << "廿九";
    }
    void lunarPickerKeepsMonthAndDayWhenTheYearChanges() {
        QFETCH(QDate, chosen);
        QFETCH(int, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        ClockToolFixture tool;
        auto* picker = tool.Child<ui::LunarDatePicker>("农历日期框1");
        picker->SetDate(chosen);
        QSignalSpy changed(picker, &ui::LunarDatePicker::dateChanged);
        // The year list is searched by item data, not text, and then the displayed text is checked
        // against the same year.
        picker->YearList()->setCurrentIndex(picker->YearList()->findData(year));
        QCOMPARE(picker->YearList()->currentText(), QString::number(year));
        QCOMPARE(picker->MonthList()->currentText(), month);
        QCOMPARE(picker->DayList()->currentText(), day);
        // A year change emits dateChanged exactly once, even when month and day have to be moved.
        QCOMPARE(changed.size(), 1);
        // The signal's date is turned back into a lunar date to show that it lies in the chosen
        // year and in the month now displayed.
        const calendar::LunarDate lunar =
            calendar::LunarDateOf({changed.first().first().toDate().year(), changed.first().first().toDate().month(),
                                   changed.first().first().toDate().day()});
        QCOMPARE(lunar.year, year);
        QCOMPARE(Q(clocktool::LunarMonthTitle(lunar.month, lunar.leap)), month);
    }

    void monthViewFollowsTheMouse() {
        ClockToolFixture tool;
        auto* view = tool.Child<ui::LunarMonthView>("农历月历1");
        QSignalSpy changed(view, &ui::LunarMonthView::selectedDateChanged);
        // March 2014 begins on a Saturday: cell 6 is March 1, cell 20 March 15.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->CellRect(20).center());
        QCOMPARE(view->SelectedDate(), QDate(2014, 3, 15));
        QCOMPARE(changed.size(), 1);
        // Cell 0 lies six days before the Saturday March 1, which is February 23.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->CellRect(0).center());
        QCOMPARE(view->SelectedDate(), QDate(2014, 2, 23));
        // The top-right corner of the view steps one month forward and keeps the day: February 23
        // becomes March 23.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 5, 5));
        QCOMPARE(view->SelectedDate(), QDate(2014, 3, 23));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->SelectedDate(), QDate(2014, 2, 23));
        // Renders the view once, so that painting runs with the current selection.
        QVERIFY(!view->grab().isNull());
    }

    void monthViewJumpsYears() {
        ClockToolFixture tool;
        auto* view = tool.Child<ui::LunarMonthView>("农历月历1");
        view->SetSelectedDate(QDate(2014, 3, 15));
        // Ctrl+PageUp and Ctrl+PageDown move a whole year and keep month and day.
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(view->SelectedDate(), QDate(2013, 3, 15));
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(view->SelectedDate(), QDate(2015, 3, 15));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PreviousYearArea().center());
        QCOMPARE(view->SelectedDate(), QDate(2014, 3, 15));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->NextYearArea().center());
        QCOMPARE(view->SelectedDate(), QDate(2015, 3, 15));
        // The next-month area moves one month and keeps the day.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->NextMonthArea().center());
        QCOMPARE(view->SelectedDate(), QDate(2015, 4, 15));
        view->SetSelectedDate(QDate(2016, 2, 29));
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        // February 29 has no match in 2017, so the year step lands on February 28.
        QCOMPARE(view->SelectedDate(), QDate(2017, 2, 28));
    }

    void clockFaceAt154207() {
        ClockToolFixture tool(At(15, 42, 7));
        tool.window->ClockTick();
        // Each hand runs from the centre (80, 80) of the 160×160 face, with y growing downward. At
        // 7 s the second hand is 42° clockwise from twelve, and its end (111, 45) lies 31 right of
        // and 35 above the centre. The tail points the opposite way.
        const clocktool::ClockHandLines hands = tool.window->Time().Face()->Hands();
        QCOMPARE(hands.hour, (clocktool::HandLine{80, 80, 107, 90}));
        QCOMPARE(hands.minute, (clocktool::HandLine{80, 80, 41, 92}));
        QCOMPARE(hands.second, (clocktool::HandLine{80, 80, 111, 45}));
        QCOMPARE(hands.secondTail, (clocktool::HandLine{80, 80, 71, 89}));
        QCOMPARE(tool.Child<QWidget>("画板1")->geometry(), QRect(20, 52, 160, 160));
        QCOMPARE(tool.Child<QLabel>("透明标签4")->text(), QString("15:42:07"));
        QCOMPARE(tool.Child<QLineEdit>("公历时编辑框1")->text(), QString("15"));
        QCOMPARE(tool.Child<QLineEdit>("公历秒编辑框1")->text(), QString("7"));
    }

    void worldClocksShowTheirTrueLocalTimes_data() {
        QTest::addColumn<CivilDateTime>("beijing");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("winter") << CivilDateTime{{2014, 1, 15}, 20, 0, 0}
                                << QStringList{"2014年1月15日20时 星期三", "2014年1月15日12时 星期三",
                                               "2014年1月15日4时 星期三", "2014年1月15日7时 星期三"};
        QTest::newRow("summer") << CivilDateTime{{2014, 7, 1}, 8, 30, 5}
                                << QStringList{"2014年7月1日8时30分5秒 星期二", "2014年7月1日1时30分5秒 星期二",
                                               "2014年6月30日17时30分5秒 星期一", "2014年6月30日20时30分5秒 星期一"};
    }
    void worldClocksShowTheirTrueLocalTimes() {
        QFETCH(CivilDateTime, beijing);
        QFETCH(QStringList, values);
        ClockToolFixture tool(beijing);
        // One tick fills the world-clock labels from the Beijing time.
        tool.window->ClockTick();
        // In winter these four labels are 0, 8, 16 and 13 hours behind Beijing. In the summer row
        // the last three are one hour less behind (7, 15, 12). Zero minutes and seconds are left
        // out of the text, and the date and weekday follow the local day.
        const char* names[] = {"标签5", "标签6", "标签7", "标签10"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tool.Child<QLabel>(names[i])->text(), values[i]);
        QCOMPARE(tool.Child<QLabel>("标签1")->text(), QString("中国北京标准时间:"));
    }

    void worldClockTextsAreWhole() {
        // Two-digit month, day, hour, minute and second in every zone.
        ClockToolFixture tool(CivilDateTime{{2014, 12, 28}, 23, 58, 58});
        tool.window->ClockTick();
        for (const char* name : {"标签5", "标签6", "标签7", "标签10"}) {
            auto* value = tool.Child<QLabel>(name);
            QVERIFY(value->text().contains(QRegularExpression("星期[一二三四五六日]$")));
            QVERIFY2(value->fontMetrics().horizontalAdvance(value->text()) <= value->contentsRect().width(),
                     qPrintable(value->text()));
            // The text must fit without the font dropping below 8 pixels.
            QVERIFY(value->font().pixelSize() >= 8);
        }
    }

    void timeZoneList() {
        ClockToolFixture tool;
        auto* zones = tool.Child<QComboBox>("组合框1");
        // The list holds 120 zones and opens on the UTC+8 entry.
        QCOMPARE(zones->count(), 120);
        QCOMPARE(zones->currentText(), QString("(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐"));
    }

    void editingTheTimeHoldsTheHands() {
        ClockToolFixture tool;
        tool.window->Pages()->setCurrentIndex(ClockToolWindow::kTimePage);
        // 按钮11 starts an edit, 按钮1 cancels it and 按钮9 confirms it. Only 按钮11 is enabled until an
        // edit starts.
        auto* edit = tool.Child<QPushButton>("按钮11");
        auto* cancel = tool.Child<QPushButton>("按钮1");
        auto* confirm = tool.Child<QPushButton>("按钮9");
        QVERIFY(edit->isEnabled() && !cancel->isEnabled() && !confirm->isEnabled());
        QVERIFY(!tool.Child<QDateEdit>("公历日期框1")->isEnabled());
        edit->click();
        QVERIFY(!tool.window->Time().LiveClock());
        QVERIFY(!edit->isEnabled() && cancel->isEnabled() && confirm->isEnabled());
        QVERIFY(tool.Child<QDateEdit>("公历日期框1")->isEnabled());
        tool.Child<QLineEdit>("公历时编辑框1")->setText("3");
        tool.Child<QLineEdit>("公历分编辑框1")->setText("15");
        // While editing, ticks must not move the face: the minute hand stays at 15 minutes,
        // pointing straight right to (121, 80). The card's time label keeps following the clock.
        tool.TickUntil(At(10, 0, 5));
        QCOMPARE(tool.window->Time().Face()->Hands().minute, (clocktool::HandLine{80, 80, 121, 80}));
        QCOMPARE(tool.Child<QLabel>("透明标签4")->text(), QString("10:00:05"));
        cancel->click();
        QVERIFY(tool.window->Time().LiveClock());
        QVERIFY(edit->isEnabled() && !cancel->isEnabled() && !confirm->isEnabled());
        // Cancelling sends nothing to the system clock.
        QVERIFY(tool.systemTime.requests.isEmpty());
    }

    void confirmingSetsTheSystemTime() {
        ClockToolFixture tool;
        tool.window->Pages()->setCurrentIndex(ClockToolWindow::kTimePage);
        tool.Child<QPushButton>("按钮11")->click();
        tool.Child<QDateEdit>("公历日期框1")->setDate(QDate(2015, 2, 19));
        tool.Child<QLineEdit>("公历时编辑框1")->setText("6");
        tool.Child<QLineEdit>("公历分编辑框1")->setText("7");
        tool.Child<QLineEdit>("公历秒编辑框1")->setText("8");
        tool.Child<QPushButton>("按钮9")->click();
        // Beijing 06:07:08 is 22:07:08 UTC of the day before.
        QCOMPARE(tool.systemTime.requests, QList<QDateTime>{QDateTime(QDate(2015, 2, 18), QTime(22, 7, 8), Qt::UTC)});
        QVERIFY(tool.dialogs.failures.isEmpty());
        // After confirming, the face follows the clock again and editing can start anew.
        QVERIFY(tool.window->Time().LiveClock());
        QVERIFY(tool.Child<QPushButton>("按钮11")->isEnabled());
    }

    void aFailedTimeSettingIsReported_data() {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("engineFailure");
        QTest::addColumn<int>("requests");
        // With a failing system time, the one request is made and its failure text is wrapped in
        // the report. Hour 25 is refused before any request, yet it is still reported with the
        // same prefix.
        QTest::newRow("no right") << "6"
                                  << "没有权限（Operation not permitted）" << 1;
        QTest::newRow("no such hour") << "25"
                                      << "" << 0;
    }
    void aFailedTimeSettingIsReported() {
        QFETCH(QString, hour);
        QFETCH(QString, engineFailure);
        QFETCH(int, requests);
        ClockToolFixture tool;
        tool.systemTime.failure = engineFailure;
        tool.Child<QPushButton>("按钮11")->click();
        tool.Child<QLineEdit>("公历时编辑框1")->setText(hour);
        tool.Child<QPushButton>("按钮9")->click();
        QCOMPARE(tool.systemTime.requests.size(), requests);
        QCOMPARE(tool.dialogs.failures.size(), 1);
        QVERIFY(tool.dialogs.failures.first().startsWith("修改系统时间失败（"));
        if (!engineFailure.isEmpty())
            QCOMPARE(tool.dialogs.failures.first(), "修改系统时间失败（" + engineFailure + "）");
    }

    void eyeRestRemindersEveryIntervalFromTheStart() {
        ClockToolFixture tool;
        tool.Child<QLineEdit>("编辑框2")->setText("2014年3月8日10时");
        tool.Child<QLineEdit>("编辑框3")->setText("50");
        tool.StartTask("选择框1");
        // 50 minutes is 3000 seconds, the progress bar's range.
        QCOMPARE(tool.Child<QProgressBar>("进度条1")->maximum(), 3000);
        const QList<CivilDateTime> shownAt = tool.TickUntil(At(12, 0, 0));
        // Reminders come every 50 minutes counted from the start, at 10:50 and 11:40. At 12:00 the
        // bar shows the 1200 seconds since the second one.
        QCOMPARE(shownAt, (QList<CivilDateTime>{At(10, 50, 0), At(11, 40, 0)}));
        QCOMPARE(tool.dialogs.messages.first(),
                 QString("你已经在电脑前面连续工作50分钟了，为了保护眼睛\n和你的身体，请注意休息！"));
        QCOMPARE(tool.Child<QProgressBar>("进度条1")->value(), 20 * 60);
    }

    void cancellingStopsTheReminders() {
        ClockToolFixture tool;
        tool.Child<QLineEdit>("编辑框3")->setText("1");
        tool.StartTask("选择框1");
        // An interval of 1 gives its first reminder at 10:01:00.
        QCOMPARE(tool.TickUntil(At(10, 1, 0)), QList<CivilDateTime>{At(10, 1, 0)});
        // 按钮6 cancels the running task and unticks its box, and no reminder follows.
        tool.Child<QPushButton>("按钮6")->click();
        QVERIFY(!tool.Child<QCheckBox>("选择框1")->isChecked());
        QVERIFY(tool.TickUntil(At(10, 5, 0)).isEmpty());
    }

    void startingAgainRestartsTheEyeRestCount() {
        ClockToolFixture tool;
        tool.Child<QLineEdit>("编辑框3")->setText("1");
        tool.StartTask("选择框1");
        tool.TickUntil(At(10, 2, 30));
        tool.Child<QLineEdit>("编辑框2")->setText("2014年3月8日10时2分30秒");
        tool.Child<QPushButton>("按钮3")->click();
        // The new start 10:02:30 counts from itself: the next reminder comes at 10:03:30, not at
        // the 10:03:00 of the old count.
        QCOMPARE(tool.TickUntil(At(10, 4, 0)), QList<CivilDateTime>{At(10, 3, 30)});
    }

    void reminderFiresOnce() {
        ClockToolFixture tool;
        // The reminder time is also accepted in this numeric form.
        tool.Child<QLineEdit>("编辑框4")->setText("2014-03-08 10:00:05");
        tool.Child<QLineEdit>("编辑框5")->setText("开会");
        tool.StartTask("选择框2");
        QCOMPARE(tool.TickUntil(At(10, 1, 0)), QList<CivilDateTime>{At(10, 0, 5)});
        // The message is 编辑框5's text, shown once, after which the reminder switch is off.
        QCOMPARE(tool.dialogs.messages, QStringList{"开会"});
        QVERIFY(!tool.window->Tasks().Schedule().Switches().reminder);
    }

    void shutdownAndFreezeCallThePlatformAtTheDueSecond() {
        ClockToolFixture tool;
        tool.Child<QLineEdit>("编辑框6")->setText("2014年3月8日10时0分3秒");
        tool.Child<QLineEdit>("编辑框7")->setText("2014年3月8日8时");
        tool.Child<QCheckBox>("选择框3")->setChecked(true);
        tool.StartTask("选择框4");
        // The freeze sets the system time on every tick: two ticks to 10:00:02 give two requests.
        // Shutdown has not come yet.
        tool.TickUntil(At(10, 0, 2));
        QCOMPARE(tool.power.powerOffRequests, 0);
        QCOMPARE(tool.systemTime.requests.size(), 2);
        tool.TickUntil(At(10, 0, 3));
        // Power-off is requested at exactly 10:00:03 and only once, although ticks go on.
        QCOMPARE(tool.power.powerOffRequests, 1);
        tool.TickUntil(At(10, 0, 6));
        QCOMPARE(tool.power.powerOffRequests, 1);
        // Six ticks from 10:00:00 to 10:00:06 give six freeze requests.
        QCOMPARE(tool.systemTime.requests.size(), 6);
        // Beijing 08:00 is midnight UTC.
        QCOMPARE(tool.systemTime.requests.last(), QDateTime(QDate(2014, 3, 8), QTime(0, 0), Qt::UTC));
        QVERIFY(tool.dialogs.failures.isEmpty());
    }

    void aFreezeThatCannotSetTheClockIsReportedOnce() {
        ClockToolFixture tool;
        tool.systemTime.failure = "没有权限（Operation not permitted）";
        tool.Child<QLineEdit>("编辑框7")->setText("2014年3月8日8时");
        tool.StartTask("选择框4");
        tool.TickUntil(At(10, 0, 5));
        QCOMPARE(tool.systemTime.requests.size(), 1);
        // The freeze reports its first failure with "：", unlike the parenthesised form of a failed
        // confirm. It makes no further requests, and the freeze ends with its box unticked.
        QCOMPARE(tool.dialogs.failures, QStringList{"修改系统时间失败：没有权限（Operation not permitted）"});
        QVERIFY(!tool.Child<QCheckBox>("选择框4")->isChecked());
        QVERIFY(!tool.window->Tasks().Schedule().Switches().freeze);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(ClockToolTest)
#include "clock_tool_test.moc"
