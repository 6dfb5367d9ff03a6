// The texts and geometry of the lunar calendar clock tool: lunar day and month
// names, date-time texts, clock hands, calendar card, solar-term rows, month
// grids, lunar year months and the time-zone list.
#include <QTest>

#include <algorithm>

#include "calendar/lunar_names.h"
#include "clocktool/calendar_card.h"
#include "clocktool/calendar_explanations.h"
#include "clocktool/clock_hands.h"
#include "clocktool/date_time_text.h"
#include "clocktool/lunar_month_grid.h"
#include "clocktool/solar_term_rows.h"
#include "clocktool/text_number.h"
#include "clocktool/time_setting_failure.h"
#include "clocktool/time_zone_names.h"
#include "gbk_test_text.h"

#include <cerrno>

using namespace qiming::calendar;
using namespace qiming::clocktool;

Q_DECLARE_METATYPE(qiming::clocktool::HandLine)

namespace {}  // namespace

class ClockToolTextsTest : public QObject {
    Q_OBJECT

private slots:
    void timeSettingFailuresInChinese_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("message");
        QTest::newRow("no right") << EPERM << "Operation not permitted"
                                  << "修改系统时间失败：没有权限（Operation not permitted）";
        QTest::newRow("bad time") << EINVAL << "Invalid argument"
                                  << "修改系统时间失败：时间无效（Invalid argument）";
        QTest::newRow("other") << EIO << "Input/output error"
                               << "修改系统时间失败：系统拒绝了请求（Input/output error）";
        QTest::newRow("no system words") << EPERM << ""
                                         << "修改系统时间失败：没有权限";
    }
    void timeSettingFailuresInChinese() {
        QFETCH(int, error);
        QFETCH(QString, words);
        QFETCH(QString, message);
        QCOMPARE(
            QString::fromStdString(TimeSettingFailureMessage(TimeSettingFailureReason(error, words.toStdString()))),
            message);
    }

    void lunarDayNames_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "初一";
        QTest::newRow("9") << 9 << "初九";
        QTest::newRow("10") << 10 << "初十";
        QTest::newRow("11") << 11 << "十一";
        QTest::newRow("19") << 19 << "十九";
        QTest::newRow("20") << 20 << "二十";
        QTest::newRow("21") << 21 << "廿一";
        QTest::newRow("29") << 29 << "廿九";
        QTest::newRow("30") << 30 << "三十";
        QTest::newRow("0 is no day") << 0 << "";
        QTest::newRow("31 is no day") << 31 << "";
    }
    void lunarDayNames() {
        QFETCH(int, day);
        QFETCH(QString, name);
        QCOMPARE(Q(LunarDayName(day)), name);
    }

    void lunarMonthNames_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "正";
        QTest::newRow("2") << 2 << "二";
        QTest::newRow("9") << 9 << "九";
        QTest::newRow("10") << 10 << "十";
        QTest::newRow("11") << 11 << "十一";
        QTest::newRow("12") << 12 << "腊";
        QTest::newRow("13 is no month") << 13 << "";
    }
    void lunarMonthNames() {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(Q(LunarMonthName(month)), name);
    }

    void lunarDateWords() {
        QCOMPARE(Q(LunarDateWords(LunarDateOf({2015, 1, 24}))), QString("二零一四年腊月初五"));
        QCOMPARE(Q(LunarDateWords({2014, 9, 1, true})), QString("二零一四年九月初一"));
        QCOMPARE(Q(LunarDateWords({})), QString());
    }

    void dateTimeText_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("text");
        QTest::newRow("all parts") << 8 << 3 << 7 << "2014年1月5日8时3分7秒";
        QTest::newRow("zero second dropped") << 8 << 3 << 0 << "2014年1月5日8时3分";
        QTest::newRow("zero minute and second dropped") << 8 << 0 << 0 << "2014年1月5日8时";
        QTest::newRow("midnight") << 0 << 0 << 0 << "2014年1月5日";
        QTest::newRow("inner zeros kept") << 0 << 0 << 9 << "2014年1月5日0时0分9秒";
    }
    void dateTimeText() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(QString, text);
        const CivilDateTime moment{{2014, 1, 5}, hour, minute, second};
        QCOMPARE(Q(DateTimeText(moment)), text);
        QCOMPARE(ParseDateTimeText(text.toStdString()), std::optional(moment));
    }

    void parseDateTimeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("ISO form") << "2014-01-05 08:03:00" << true << 8 << 3;
        QTest::newRow("slashes") << "2014/1/5 8:03" << true << 8 << 3;
        QTest::newRow("date only") << "2014-1-5" << true << 0 << 0;
        QTest::newRow("two numbers") << "2014年1月" << false << 0 << 0;
        QTest::newRow("no month 13") << "2014年13月5日" << false << 0 << 0;
        QTest::newRow("no hour 24") << "2014年1月5日24时" << false << 0 << 0;
        QTest::newRow("words") << "明天" << false << 0 << 0;
        QTest::newRow("seven numbers") << "2014-1-5 8:3:0 9" << false << 0 << 0;
    }
    void parseDateTimeText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const auto moment = ParseDateTimeText(text.toStdString());
        QCOMPARE(moment.has_value(), valid);
        if (valid) {
            QCOMPARE(moment->date, (CivilDate{2014, 1, 5}));
            QCOMPARE(moment->hour, hour);
            QCOMPARE(moment->minute, minute);
        }
    }

    void weekdays_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("weekend");
        QTest::newRow("Sunday") << 5 << "星期日" << true;
        QTest::newRow("Monday") << 6 << "星期一" << false;
        QTest::newRow("Friday") << 10 << "星期五" << false;
        QTest::newRow("Saturday") << 11 << "星期六" << true;
    }
    void weekdays() {
        QFETCH(int, day);
        QFETCH(QString, name);
        QFETCH(bool, weekend);
        const CivilDate date{2014, 1, day};
        QCOMPARE(Q(WeekdayName(date)), name);
        QCOMPARE(IsWeekend(date), weekend);
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "50" << 50;
        QTest::newRow("blanks and unit") << " 12分" << 12;
        QTest::newRow("fraction truncated") << "7.9" << 7;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(LeadingNumber(text.toStdString()), number);
    }

    void clockHands_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<HandLine>("hourHand");
        QTest::addColumn<HandLine>("minuteHand");
        QTest::addColumn<HandLine>("secondHand");
        QTest::addColumn<HandLine>("secondTail");
        // 15:42:07: hour hand 21 degrees and minute hand 162 degrees clockwise of
        // 3 o'clock; second hand 48 degrees before it, with a 13-pixel tail.
        QTest::newRow("15:42:07") << 15 << 42 << 7 << HandLine{80, 80, 107, 90} << HandLine{80, 80, 41, 92}
                                  << HandLine{80, 80, 111, 45} << HandLine{80, 80, 71, 89};
        // 03:15:45: the hour hand 6 degrees past 3, the minute hand on 3, the second
        // hand on 9 with its tail towards 3 (truncation puts the tail a pixel high).
        QTest::newRow("03:15:45") << 3 << 15 << 45 << HandLine{80, 80, 108, 83} << HandLine{80, 80, 121, 80}
                                  << HandLine{80, 80, 33, 80} << HandLine{80, 80, 93, 79};
    }
    void clockHands() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(HandLine, hourHand);
        QFETCH(HandLine, minuteHand);
        QFETCH(HandLine, secondHand);
        QFETCH(HandLine, secondTail);
        const ClockHandLines hands = ClockHandsAt(160, 160, hour, minute, second);
        QCOMPARE(hands.hour, hourHand);
        QCOMPARE(hands.minute, minuteHand);
        QCOMPARE(hands.second, secondHand);
        QCOMPARE(hands.secondTail, secondTail);
    }

    void calendarCard() {
        const CalendarCardTexts texts = CalendarCardTextsAt({{2015, 1, 24}, 9, 5, 3});
        QCOMPARE(Q(texts.yearMonth), QString("2015年1月"));
        QCOMPARE(Q(texts.day), QString("24"));
        QCOMPARE(Q(texts.weekday), QString("星期六"));
        QCOMPARE(Q(texts.time), QString("09:05:03"));
        QCOMPARE(Q(texts.lunarDate), QString("农历:二零一四年腊月初五"));
        QCOMPARE(Q(texts.pillars), "四柱:" + Q(PillarsText(FourPillarsOf({{2015, 1, 24}, 9, 5, 3}))));
        QVERIFY(texts.weekend);
        QVERIFY(!CalendarCardTextsAt({{2015, 1, 26}, 9, 0, 0}).weekend);
    }

    void pillarsText() {
        QCOMPARE(Q(PillarsText({"甲午", "丙寅", "丁卯", "庚子"})), QString("甲午 丙寅 丁卯 庚子"));
        QCOMPARE(Q(PillarsText(FourPillarsOf({{1800, 1, 1}, 0, 0, 0}))), QString("   "));
        QCOMPARE(Q(CommonEraYearMonth({2014, 3, 8})), QString("公元2014年3月"));
    }

    void solarTermRowsOf2014() {
        const std::vector<std::string> rows = SolarTermRows(2014);
        QCOMPARE(rows.size(), std::size_t{24});
        QVERIFY2(Q(rows.front()).startsWith("立春:2014年2月4日6时"), rows.front().c_str());
        QVERIFY2(Q(rows[21]).startsWith("冬至:2014年12月22日"), rows[21].c_str());
        QVERIFY2(Q(rows[22]).startsWith("小寒:2014年1月5日"), rows[22].c_str());
        QVERIFY2(Q(rows[23]).startsWith("大寒:2014年1月20日"), rows[23].c_str());
    }

    void lunarCells_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("ordinary day") << "2015-01-24"
                                      << "初五" << int(LunarCellKind::kDay);
        QTest::newRow("solar term before month start") << "2014-12-22"
                                                       << "冬至" << int(LunarCellKind::kSolarTerm);
        QTest::newRow("leap month start") << "2014-10-24"
                                          << "闰九月" << int(LunarCellKind::kMonthStart);
        QTest::newRow("腊月 start") << "2015-01-20"
                                    << "大寒" << int(LunarCellKind::kSolarTerm);
        QTest::newRow("十一月 start") << "2023-12-13"
                                      << "十一月" << int(LunarCellKind::kMonthStart);
        QTest::newRow("spring festival") << "2015-02-19"
                                         << "春节" << int(LunarCellKind::kFestival);
        QTest::newRow("new year's eve") << "2015-02-18"
                                        << "除夕" << int(LunarCellKind::kFestival);
        QTest::newRow("mid-autumn") << "2014-09-08"
                                    << "中秋节" << int(LunarCellKind::kFestival);
        QTest::newRow("national day") << "2014-10-01"
                                      << "国庆节" << int(LunarCellKind::kFestival);
        QTest::newRow("solar term") << "2014-02-04"
                                    << "立春" << int(LunarCellKind::kSolarTerm);
    }
    void lunarCells() {
        QFETCH(QString, date);
        QFETCH(QString, text);
        QFETCH(int, kind);
        const QStringList parts = date.split('-');
        const LunarCell cell = LunarCellOf({parts[0].toInt(), parts[1].toInt(), parts[2].toInt()});
        QCOMPARE(Q(cell.lunarText), text);
        QCOMPARE(int(cell.kind), kind);
    }

    void monthGridStartsOnSunday() {
        const std::vector<LunarCell> cells = MonthGrid(2014, 2);
        QCOMPARE(cells.size(), std::size_t{42});
        QCOMPARE(cells.front().date, (CivilDate{2014, 1, 26}));
        QVERIFY(!cells.front().inMonth);
        QCOMPARE(cells[6].date, (CivilDate{2014, 2, 1}));
        QVERIFY(cells[6].inMonth);
        QCOMPARE(std::count_if(cells.begin(), cells.end(), [](const LunarCell& c) { return c.inMonth; }), 28);
    }

    void lunarYearMonths() {
        const std::vector<LunarYearMonth> months = LunarYearMonths(2014);
        QCOMPARE(months.size(), std::size_t{13});
        QCOMPARE(months.front().firstDay, (CivilDate{2014, 1, 31}));
        QCOMPARE(months[9].month, 9);
        QVERIFY(months[9].leap);
        QCOMPARE(months[9].firstDay, (CivilDate{2014, 10, 24}));
        QCOMPARE(months.back().month, 12);
        QCOMPARE(months.back().firstDay, (CivilDate{2015, 1, 20}));
        QCOMPARE(months.back().length, 30);
        QCOMPARE(LunarYearMonths(2015).size(), std::size_t{12});
        QVERIFY(LunarYearMonths(1850).empty());
    }

    void placeOfMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("place");
        QTest::newRow("after a leap month") << 2023 << 11 << false << 11;
        QTest::newRow("before a leap month") << 2023 << 2 << false << 1;
        QTest::newRow("the leap month") << 2023 << 2 << true << 2;
        QTest::newRow("leap month the year lacks") << 2015 << 9 << true << 8;
        QTest::newRow("other leap month") << 2014 << 2 << true << 1;
        QTest::newRow("no leap month") << 2015 << 11 << false << 10;
        QTest::newRow("year outside the calendar") << 1850 << 11 << false << -1;
    }
    void placeOfMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, place);
        QCOMPARE(PlaceOfMonth(LunarYearMonths(year), month, leap), place);
    }

    void timeZoneNames() {
        const auto& names = TimeZoneNames();
        QCOMPARE(names.size(), std::size_t{120});
        QCOMPARE(QString::fromUtf8(names[static_cast<std::size_t>(BeijingTimeZoneIndex())].data()),
                 QString("(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐"));
        std::vector<std::string_view> sorted(names.begin(), names.end());
        std::sort(sorted.begin(), sorted.end());
        QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    }

    void explanationsBeginWithTheirOpeningSentences() {
        QVERIFY(Q(LunarCalendarExplanation())
                    .startsWith("    中国是世界上最古老的文明国家之一，农历又称阴历、太阴历，"
                                "是我国除四大发明之外的另一项伟大的发明。"));
        QVERIFY(Q(GregorianCalendarExplanation())
                    .startsWith("    公历传自欧洲，又称阳历，公元，西元，以西元的称法更为准确一些。"
                                "西方人将基督的诞生年定为公元一年。"));
        QVERIFY(Q(LunarCalendarExplanation()).count('\n') >= 4);
        QVERIFY(Q(GregorianCalendarExplanation()).count('\n') >= 4);
    }
};

QTEST_APPLESS_MAIN(ClockToolTextsTest)
#include "clock_tool_texts_test.moc"
