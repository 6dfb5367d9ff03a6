// From the clock reading of a birth to its pillars: summer time of 1986-1991,
// true solar time at the birthplace, the equation of time and the 子 hour rule.
#include <QTest>

#include "calendar/birth_time.h"
#include "calendar/china_summer_time.h"
#include "calendar/equation_of_time.h"

using namespace qiming::calendar;

Q_DECLARE_METATYPE(CivilDateTime)

namespace {

CivilDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return {{year, month, day}, hour, minute, second};
}

QString Text(const CivilDateTime& m) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", m.date.year, m.date.month, m.date.day, m.hour, m.minute,
                             m.second);
}

QString Branch(const std::string& pair) { return QString::fromStdString(pair).right(1); }

// Longitudes of the test cities, degrees east (as in the places file).
constexpr double kUrumqi = 87.62;
constexpr double kLhasa = 91.13;
constexpr double kHarbin = 126.63;

}  // namespace

class BirthTimeTest : public QObject {
    Q_OBJECT

private slots:
    // Each year's first and last day of summer time and one day outside it. The
    // clocks went from 02:00 to 03:00 on the first day and from 02:00 back to
    // 01:00 on the last, so a summer reading is one hour ahead of standard time.
    void summerTime_data() {
        QTest::addColumn<CivilDateTime>("clock");
        QTest::addColumn<CivilDateTime>("standard");
        struct Year {
            int year;
            int startMonth, startDay, endDay;  // summer time ends in September
        };
        for (const Year y : {Year{1986, 5, 4, 14},
                             {1987, 4, 12, 13},
                             {1988, 4, 17, 11},
                             {1989, 4, 16, 17},
                             {1990, 4, 15, 16},
                             {1991, 4, 14, 15}}) {
            const QByteArray name = QByteArray::number(y.year);
            // First day, afternoon: summer time, one hour back.
            QTest::newRow(name + " first day")
                << At(y.year, y.startMonth, y.startDay, 15, 20) << At(y.year, y.startMonth, y.startDay, 14, 20);
            // The evening before: standard time.
            QTest::newRow(name + " day before")
                << At(y.year, y.startMonth, y.startDay - 1, 15, 20) << At(y.year, y.startMonth, y.startDay - 1, 15, 20);
            // Last day, 00:30 summer time is 23:30 standard time of the day before.
            QTest::newRow(name + " last day") << At(y.year, 9, y.endDay, 0, 30) << At(y.year, 9, y.endDay - 1, 23, 30);
            // The day after the last: standard time again.
            QTest::newRow(name + " day after")
                << At(y.year, 9, y.endDay + 1, 0, 30) << At(y.year, 9, y.endDay + 1, 0, 30);
        }
        // The hours of the changes in 1986: 01:59 is the last standard reading,
        // 03:00 the first summer one; at the end 01:59 is still summer time
        // (the first pass of the repeated hour) and 02:00 standard time again.
        QTest::newRow("1986 before jump") << At(1986, 5, 4, 1, 59) << At(1986, 5, 4, 1, 59);
        QTest::newRow("1986 after jump") << At(1986, 5, 4, 3, 0) << At(1986, 5, 4, 2, 0);
        QTest::newRow("1986 repeated hour") << At(1986, 9, 14, 1, 59) << At(1986, 9, 14, 0, 59);
        QTest::newRow("1986 back to standard") << At(1986, 9, 14, 2, 0) << At(1986, 9, 14, 2, 0);
        QTest::newRow("1985 no summer time") << At(1985, 7, 1, 12, 0) << At(1985, 7, 1, 12, 0);
        QTest::newRow("1992 no summer time") << At(1992, 7, 1, 12, 0) << At(1992, 7, 1, 12, 0);
    }
    void summerTime() {
        QFETCH(CivilDateTime, clock);
        QFETCH(CivilDateTime, standard);
        const BirthTimeSteps steps = ResolveBirthTime({clock, std::nullopt, {}});
        QCOMPARE(Text(steps.standard), Text(standard));
        QCOMPARE(steps.summerTime, !(clock == standard));
        QCOMPARE(Text(steps.solar), Text(standard));
    }

    void summerTimeCorrectionOff() {
        BirthTimeOptions off;
        off.summerTimeCorrection = false;
        const BirthTimeSteps steps = ResolveBirthTime({At(1988, 7, 1, 11, 30), std::nullopt, off});
        QVERIFY(!steps.summerTime);
        QCOMPARE(Text(steps.standard), Text(At(1988, 7, 1, 11, 30)));
    }

    // 1988-07-01 11:30 on the clock was 10:30 standard time: the 巳 hour, not 午.
    void summerBirthChangesTheHour() {
        const CivilDateTime clock = At(1988, 7, 1, 11, 30);
        BirthTimeOptions off;
        off.summerTimeCorrection = false;
        QCOMPARE(Branch(BirthPillarsOf(ResolveBirthTime({clock, std::nullopt, {}}), ZiHourRule::kEarly).hour),
                 QStringLiteral("巳"));
        QCOMPARE(Branch(BirthPillarsOf(ResolveBirthTime({clock, std::nullopt, off}), ZiHourRule::kEarly).hour),
                 QStringLiteral("午"));
    }

    // Published values: Meeus, Astronomical Algorithms, example 28.b (1992-10-13
    // 0h TD: +13 min 42.6 s); the Meeus-method table of the equation of time for
    // 2007 at 12h TT (1 Jan: -3 min 26 s; 13 Jan: -8 min 34 s); the U.S. Naval
    // Observatory's almanac: zero at 02:00 UT on 2011-04-16. The few seconds
    // between TT and UT change the equation by well under 0.1 s.
    void equationOfTime_data() {
        QTest::addColumn<double>("julianDayUt");
        QTest::addColumn<double>("published");
        QTest::newRow("1992-10-13") << 2448908.5 << (13 * 60 + 42.6);
        QTest::newRow("2007-01-01") << 2454102.0 << -(3 * 60 + 26.0);
        QTest::newRow("2007-01-13") << 2454114.0 << -(8 * 60 + 34.0);
        QTest::newRow("2011-04-16") << 2455667.5 + 2.0 / 24.0 << 0.0;
    }
    void equationOfTime() {
        QFETCH(double, julianDayUt);
        QFETCH(double, published);
        const double computed = EquationOfTimeSeconds(julianDayUt);
        QVERIFY2(std::abs(computed - published) <= 10.0, qPrintable(QString::number(computed)));
    }

    // Births near an hour boundary, worked by hand:
    //  Urumqi 87.62 E: (87.62 - 120) x 240 s = -7771 s = -2:09:31. 1990-01-01 11:10
    //    Beijing time is 09:00:29 local mean time (巳); the equation of time that
    //    day is about -3:20, so true solar time is about 08:57 (辰).
    //  Lhasa 91.13 E: -6929 s = -1:55:29. 2000-11-03 10:50 is 08:54:31 local mean
    //    time (辰); the equation is about +16:25, true solar time about 09:11 (巳).
    //  Harbin 126.63 E: +1591 s = +0:26:31. 2000-02-11 20:45 is 21:11:31 local
    //    mean time (亥); the equation is about -14:14, true solar time about
    //    20:57 (戌).
    void placeNearHourBoundary_data() {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<CivilDateTime>("clock");
        QTest::addColumn<int>("longitudeSeconds");
        QTest::addColumn<int>("equationMinutes");
        QTest::addColumn<QString>("meanBranch");
        QTest::addColumn<QString>("solarBranch");
        QTest::newRow("Urumqi") << kUrumqi << At(1990, 1, 1, 11, 10) << -7771 << -3 << "巳"
                                << "辰";
        QTest::newRow("Lhasa") << kLhasa << At(2000, 11, 3, 10, 50) << -6929 << 16 << "辰"
                               << "巳";
        QTest::newRow("Harbin") << kHarbin << At(2000, 2, 11, 20, 45) << 1591 << -14 << "亥"
                                << "戌";
    }
    void placeNearHourBoundary() {
        QFETCH(double, longitude);
        QFETCH(CivilDateTime, clock);
        QFETCH(int, longitudeSeconds);
        QFETCH(int, equationMinutes);
        QFETCH(QString, meanBranch);
        QFETCH(QString, solarBranch);
        const BirthTimeSteps steps = ResolveBirthTime({clock, BirthPlace{"", longitude}, {}});
        QVERIFY(steps.solarApplied);
        QCOMPARE(steps.longitudeSeconds, longitudeSeconds);
        QCOMPARE(steps.equationSeconds / 60, equationMinutes);
        QCOMPARE(Branch(FourPillarsOf(steps.localMean).hour), meanBranch);
        QCOMPARE(Branch(BirthPillarsOf(steps, ZiHourRule::kEarly).hour), solarBranch);
        QCOMPARE(CivilSecondsOf(steps.solar) - CivilSecondsOf(steps.standard),
                 static_cast<long long>(longitudeSeconds + steps.equationSeconds));
    }

    // The example: 12:00 Beijing time on 1990-01-01 in Urumqi is a 巳 hour.
    void urumqiNoonIsSnakeHour() {
        const BirthTimeSteps steps = ResolveBirthTime({At(1990, 1, 1, 12, 0), BirthPlace{"乌鲁木齐", kUrumqi}, {}});
        QCOMPARE(Branch(BirthPillarsOf(steps, ZiHourRule::kEarly).hour), QStringLiteral("巳"));
        BirthTimeOptions noSolar;
        noSolar.trueSolarTime = false;
        const BirthTimeSteps standard =
            ResolveBirthTime({At(1990, 1, 1, 12, 0), BirthPlace{"乌鲁木齐", kUrumqi}, noSolar});
        QVERIFY(!standard.solarApplied);
        QCOMPARE(Branch(BirthPillarsOf(standard, ZiHourRule::kEarly).hour), QStringLiteral("午"));
    }

    // 2000-01-01 is a 戊午 day, 2000-01-02 a 己未 day. At 23:30 the early rule
    // already counts 己未; the late rule keeps 戊午. Both take the 子 hour of a
    // 己 day, 甲子 (甲己 days start their hours at 甲子).
    void ziHourRules_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::newRow("early") << static_cast<int>(ZiHourRule::kEarly) << "己未"
                               << "甲子";
        QTest::newRow("late") << static_cast<int>(ZiHourRule::kLate) << "戊午"
                              << "甲子";
    }
    void ziHourRules() {
        QFETCH(int, rule);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        const BirthTimeSteps steps = ResolveBirthTime({At(2000, 1, 1, 23, 30), std::nullopt, {}});
        const FourPillars pillars = BirthPillarsOf(steps, static_cast<ZiHourRule>(rule));
        QCOMPARE(QString::fromStdString(pillars.day), day);
        QCOMPARE(QString::fromStdString(pillars.hour), hour);
        // Before 23:00 the rules agree: 22:30 is the 癸亥 hour of 戊午.
        const FourPillars evening =
            BirthPillarsOf(ResolveBirthTime({At(2000, 1, 1, 22, 30), std::nullopt, {}}), static_cast<ZiHourRule>(rule));
        QCOMPARE(QString::fromStdString(evening.day), QStringLiteral("戊午"));
        QCOMPARE(QString::fromStdString(evening.hour), QStringLiteral("癸亥"));
    }
};

QTEST_APPLESS_MAIN(BirthTimeTest)
#include "birth_time_test.moc"
