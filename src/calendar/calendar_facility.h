#pragma once
// The calendar operations the program uses: lunar dates, the four pillars
// and the solar terms. Civil times are UTC+8; texts are UTF-8.

#include "calendar/civil_time.h"
#include "calendar/sexagenary.h"

#include <string>

namespace qiming::calendar {

// Days covered by LunarDateOf and FourPillarsOf.
inline constexpr CivilDate kFirstCoveredDate{1900, 1, 31};
inline constexpr CivilDate kLastCoveredDate{2100, 12, 31};
// Years covered by SolarTermMoment.
inline constexpr int kFirstTermYear = 1880;
inline constexpr int kLastTermYear = 2100;

struct LunarDate {
    int year = 0;   // 0 (with the others) outside the covered days
    int month = 0;  // 1..12
    int day = 0;    // 1..30
    bool leap = false;
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

struct FourPillars {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    friend bool operator==(const FourPillars&, const FourPillars&) = default;
};

bool IsCoveredDate(const CivilDate& date);

// Lunar date of a civil day; all zero outside the covered days or for an
// invalid date.
LunarDate LunarDateOf(const CivilDate& date);

// Year, month, day and hour pillars of a moment: the year turns at 立春, the
// month at each 节 term, the day at 23:00 (1901-01-01 is 己卯), the hour
// every two hours from 23:00 (子). All empty outside the covered days.
FourPillars FourPillarsOf(const CivilDateTime& moment);

// Where the hour 23:00-23:59 belongs. Early 子 (早子时): the day already turns at
// 23:00. Late 子 (晚子时, 夜子时): the day turns at midnight, 23:00-23:59 keeps
// that day's pillar and takes the 子 hour whose stem follows the next day's stem.
enum class ZiHourRule { kEarly, kLate };

// Pillars of a birth: the year and month pillars from the instant (a moment of
// the UTC+8 clock, compared with the solar terms), the day and hour pillars from
// the local reading of the same instant (e.g. true solar time at the birthplace)
// under the 子 hour rule. All empty outside the covered days.
FourPillars FourPillarsOf(const CivilDateTime& instant, const CivilDateTime& localReading, ZiHourRule zi);

// Moment of term k of a year: k = 1 立春 ... 22 冬至, 23 小寒 and 24 大寒 of
// the January of that year. Outside kFirstTermYear..kLastTermYear or
// k = 1..24: 100-01-01 00:00:00.
CivilDateTime SolarTermMoment(int year, int k);

// Name of term k (1 立春 ... 24 大寒); empty outside 1..24.
std::string SolarTermName(int k);

}  // namespace qiming::calendar
