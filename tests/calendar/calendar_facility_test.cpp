// Lunar dates, pillars, solar terms and the sexagenary names of the calendar.
#include <QFile>
#include <QTest>

#include "calendar/calendar_facility.h"
#include "calendar/clock.h"
#include "gbk_test_text.h"

using namespace qiming::calendar;

namespace {

CivilDate DateOf(const QString& text) {
    const QStringList parts = text.split('-');
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

CivilDateTime MomentOf(const QString& text) {
    const QStringList parts = text.split(' ');
    const QStringList time = parts[1].split(':');
    return {DateOf(parts[0]), time[0].toInt(), time[1].toInt(), time.size() > 2 ? time[2].toInt() : 0};
}

long long SecondsBetween(const CivilDateTime& a, const CivilDateTime& b) {
    return CivilSecondsOf(a) - CivilSecondsOf(b);
}

}  // namespace

class CalendarFacilityTest : public QObject {
    Q_OBJECT

private slots:
    void coveredMoments_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("covered");
        QTest::newRow("first minute") << 1900 << 1 << 31 << 0 << 0 << true;
        QTest::newRow("last minute") << 2100 << 12 << 31 << 23 << 59 << true;
        QTest::newRow("ordinary") << 2014 << 3 << 8 << 9 << 5 << true;
        QTest::newRow("leap day") << 2024 << 2 << 29 << 12 << 0 << true;
        QTest::newRow("day before the range") << 1900 << 1 << 30 << 23 << 59 << false;
        QTest::newRow("day after the range") << 2101 << 1 << 1 << 0 << 0 << false;
        QTest::newRow("1800-13-32 25:99") << 1800 << 13 << 32 << 25 << 99 << false;
        QTest::newRow("30 February") << 2023 << 2 << 30 << 8 << 0 << false;
        QTest::newRow("29 February, common year") << 2023 << 2 << 29 << 8 << 0 << false;
        QTest::newRow("hour 24") << 2014 << 3 << 8 << 24 << 0 << false;
        QTest::newRow("minute 60") << 2014 << 3 << 8 << 9 << 60 << false;
        QTest::newRow("month 0") << 2014 << 0 << 8 << 9 << 5 << false;
        QTest::newRow("negative hour") << 2014 << 3 << 8 << -1 << 5 << false;
    }
    void coveredMoments() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, covered);
        QCOMPARE(IsCoveredMoment({{year, month, day}, hour, minute, 0}), covered);
    }

    void lunarDate_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("leap");
        // Ends of the covered days.
        QTest::newRow("first covered day") << "1900-01-31" << 1900 << 1 << 1 << false;
        QTest::newRow("1901 new year") << "1901-02-19" << 1901 << 1 << 1 << false;
        QTest::newRow("2100 new year") << "2100-02-09" << 2100 << 1 << 1 << false;
        QTest::newRow("last covered day") << "2100-12-31" << 2100 << 12 << 1 << false;
        // Leap months.
        QTest::newRow("1906 leap 4") << "1906-05-23" << 1906 << 4 << 1 << true;
        QTest::newRow("1906 before leap 4") << "1906-05-22" << 1906 << 4 << 29 << false;
        QTest::newRow("1917 leap 2") << "1917-03-23" << 1917 << 2 << 1 << true;
        QTest::newRow("1922 leap 5") << "1922-06-25" << 1922 << 5 << 1 << true;
        QTest::newRow("1987 leap 6") << "1987-07-26" << 1987 << 6 << 1 << true;
        QTest::newRow("2014 leap 9") << "2014-10-24" << 2014 << 9 << 1 << true;
        QTest::newRow("2020 leap 4") << "2020-05-23" << 2020 << 4 << 1 << true;
        QTest::newRow("2023 leap 2") << "2023-03-22" << 2023 << 2 << 1 << true;
        QTest::newRow("2025 leap 6") << "2025-07-25" << 2025 << 6 << 1 << true;
        QTest::newRow("2033 month 8") << "2033-08-25" << 2033 << 8 << 1 << false;
        QTest::newRow("2033 leap 11") << "2033-12-22" << 2033 << 11 << 1 << true;
        QTest::newRow("2034 month 12") << "2034-01-20" << 2033 << 12 << 1 << false;
        // New moons just after midnight.
        QTest::newRow("new moon 1978-09-03") << "1978-09-03" << 1978 << 8 << 1 << false;
        QTest::newRow("new moon 2018-11-08") << "2018-11-08" << 2018 << 10 << 1 << false;
        QTest::newRow("new moon 2030-02-03") << "2030-02-03" << 2030 << 1 << 1 << false;
        QTest::newRow("new moon 2057-09-29") << "2057-09-29" << 2057 << 9 << 1 << false;
        QTest::newRow("new moon 2097-08-07") << "2097-08-07" << 2097 << 7 << 1 << false;
        // The calendar as issued before 1929.
        QTest::newRow("issued 1914-11-17") << "1914-11-17" << 1914 << 10 << 1 << false;
        QTest::newRow("issued 1916-02-03") << "1916-02-03" << 1916 << 1 << 1 << false;
        QTest::newRow("issued 1920-11-10") << "1920-11-10" << 1920 << 10 << 1 << false;
        // Outside the covered days or not a date: all zero.
        QTest::newRow("before first day") << "1900-01-30" << 0 << 0 << 0 << false;
        QTest::newRow("after last day") << "2101-01-01" << 0 << 0 << 0 << false;
        QTest::newRow("not a date") << "2023-02-29" << 0 << 0 << 0 << false;
    }
    void lunarDate() {
        QFETCH(QString, date);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, leap);
        const LunarDate expected{year, month, day, leap};
        QCOMPARE(LunarDateOf(DateOf(date)), expected);
    }

    // Every day of the covered range follows the month starts recorded from
    // the check against the published tables (tools/calendar).
    void everyDayFollowsRecordedMonthStarts() {
        QFile file(MONTH_STARTS_FILE);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 2400);
        const DayNumber lastDay = DayNumberOf(kLastCoveredDate);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(' ');
            const DayNumber first = DayNumberOf(DateOf(fields[0]));
            const DayNumber next = i + 1 < lines.size() ? DayNumberOf(DateOf(lines[i + 1].split(' ')[0])) : lastDay + 1;
            QVERIFY2(next - first == 29 || next - first == 30 || i + 1 == lines.size(), qPrintable(lines[i]));
            for (DayNumber day = first; day < next; ++day) {
                const LunarDate expected{fields[1].toInt(), fields[2].toInt(), static_cast<int>(day - first) + 1,
                                         fields[3] == "1"};
                if (LunarDateOf(CivilDateOf(day)) != expected) {
                    QFAIL(qPrintable("day " + QString::number(day - first + 1) + " of month " + lines[i]));
                }
            }
        }
    }

    void fourPillars_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::newRow("before 立春 2020") << "2020-02-04 13:22"
                                          << "己亥"
                                          << "丁丑"
                                          << "丁丑"
                                          << "丁未";
        QTest::newRow("after 立春 2020") << "2020-02-04 18:22"
                                         << "庚子"
                                         << "戊寅"
                                         << "丁丑"
                                         << "己酉";
        QTest::newRow("22:59 keeps the day") << "2024-02-10 22:59"
                                             << "甲辰"
                                             << "丙寅"
                                             << "甲辰"
                                             << "乙亥";
        QTest::newRow("23:00 turns the day") << "2024-02-10 23:00"
                                             << "甲辰"
                                             << "丙寅"
                                             << "乙巳"
                                             << "丙子";
        QTest::newRow("day epoch") << "1901-01-01 12:00"
                                   << "庚子"
                                   << "戊子"
                                   << "己卯"
                                   << "庚午";
        QTest::newRow("before 立春 2014") << "2014-01-20 08:00"
                                          << "癸巳"
                                          << "乙丑"
                                          << "辛卯"
                                          << "壬辰";
        QTest::newRow("before 小寒 keeps 子 month") << "2021-01-05 10:00"
                                                    << "庚子"
                                                    << "戊子"
                                                    << "癸丑"
                                                    << "丁巳";
        QTest::newRow("first covered day") << "1900-01-31 00:30"
                                           << "己亥"
                                           << "丁丑"
                                           << "甲辰"
                                           << "甲子";
        QTest::newRow("before coverage") << "1900-01-30 12:00"
                                         << ""
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("after coverage") << "2101-01-01 12:00"
                                        << ""
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("not a time") << "2020-02-04 24:00"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
    }
    void fourPillars() {
        QFETCH(QString, moment);
        const FourPillars pillars = FourPillarsOf(MomentOf(moment));
        QTEST(Q(pillars.year), "year");
        QTEST(Q(pillars.month), "month");
        QTEST(Q(pillars.day), "day");
        QTEST(Q(pillars.hour), "hour");
    }

    // Published moments (UTC+8); the ephemeris keeps within a minute.
    void solarTermMoment_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("published");
        QTest::newRow("立春 2020") << 2020 << 1 << "2020-02-04 17:03:12";
        QTest::newRow("冬至 2021, just before midnight") << 2021 << 22 << "2021-12-21 23:59:09";
        QTest::newRow("冬至 1951, just after midnight") << 1951 << 22 << "1951-12-23 00:00:04";
        QTest::newRow("小寒 of January") << 2021 << 23 << "2021-01-05 11:23:17";
        QTest::newRow("大寒 of January") << 2021 << 24 << "2021-01-20 04:39:42";
        QTest::newRow("春分 2000") << 2000 << 4 << "2000-03-20 15:35:15";
    }
    void solarTermMoment() {
        QFETCH(int, year);
        QFETCH(int, k);
        QFETCH(QString, published);
        const CivilDateTime moment = SolarTermMoment(year, k);
        const CivilDateTime expected = MomentOf(published);
        QCOMPARE(moment.date, expected.date);
        QVERIFY2(std::abs(SecondsBetween(moment, expected)) <= 60,
                 qPrintable(QString::number(SecondsBetween(moment, expected)) + " s off"));
    }

    void solarTermMomentOutsideRange_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("k");
        QTest::newRow("year before") << 1879 << 1;
        QTest::newRow("year after") << 2101 << 1;
        QTest::newRow("k 0") << 2020 << 0;
        QTest::newRow("k 25") << 2020 << 25;
    }
    void solarTermMomentOutsideRange() {
        QFETCH(int, year);
        QFETCH(int, k);
        const CivilDateTime none{{100, 1, 1}, 0, 0, 0};
        QCOMPARE(SolarTermMoment(year, k), none);
    }

    void solarTermsCoverTheRangeInOrder() {
        for (int year = kFirstTermYear; year <= kLastTermYear; ++year) {
            QCOMPARE(SolarTermMoment(year, 23).date.month, 1);
            for (int k = 2; k <= 22; ++k) {
                QVERIFY(SecondsBetween(SolarTermMoment(year, k), SolarTermMoment(year, k - 1)) > 14 * 86400);
            }
        }
        QCOMPARE(Q(SolarTermName(1)), QString("立春"));
        QCOMPARE(Q(SolarTermName(22)), QString("冬至"));
        QCOMPARE(Q(SolarTermName(24)), QString("大寒"));
        QCOMPARE(Q(SolarTermName(25)), QString());
    }

    void sexagenaryName_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("pair");
        QTest::newRow("first") << 1 << "甲子";
        QTest::newRow("eleventh") << 11 << "甲戌";
        QTest::newRow("last") << 60 << "癸亥";
        QTest::newRow("zero") << 0 << "";
        QTest::newRow("61") << 61 << "";
    }
    void sexagenaryName() {
        QFETCH(int, n);
        QTEST(Q(SexagenaryName(n)), "pair");
    }

    void zodiacAnimal_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("animal");
        QTest::newRow("2014") << 2014 << "马";
        QTest::newRow("2020") << 2020 << "鼠";
        QTest::newRow("1900") << 1900 << "鼠";
        QTest::newRow("2031") << 2031 << "猪";
    }
    void zodiacAnimal() {
        QFETCH(int, year);
        QTEST(Q(ZodiacAnimalOf(year)), "animal");
    }

    void nayin_data() {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("name");
        QTest::newRow("甲子") << "甲子"
                              << "海中金";
        QTest::newRow("乙丑 shares 甲子's") << "乙丑"
                                            << "海中金";
        QTest::newRow("丙寅") << "丙寅"
                              << "炉中火";
        QTest::newRow("癸亥") << "癸亥"
                              << "大海水";
        QTest::newRow("no pair") << "甲丑"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void nayin() {
        QFETCH(QString, pair);
        QTEST(Q(NayinOf(pair.toStdString())), "name");
    }

    void clocks() {
        const CivilDateTime moment{{2024, 2, 10}, 23, 0, 0};
        QCOMPARE(FixedClock(moment).Now(), moment);
        const CivilDateTime now = SystemClock().Now();
        QVERIFY(IsValidDateTime(now));
        QVERIFY(now.date.year >= 2024);
    }
};

QTEST_GUILESS_MAIN(CalendarFacilityTest)
#include "calendar_facility_test.moc"
