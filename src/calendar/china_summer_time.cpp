#include "calendar/china_summer_time.h"

#include <array>

namespace qiming::calendar {
namespace {

// Sources: the State Council notice of 1986 introducing summer time (国务院办公厅、
// 中央军委办公厅《关于在全国范围内实行夏时制的通知》, 1986-04) and its yearly sequels:
// from 1987 summer time began at 02:00 standard time on the first Sunday of
// mid-April (the first Sunday on or after 11 April; clocks to 03:00) and ended at
// 02:00 summer time on the first Sunday of mid-September (on or after 11 September;
// clocks back to 01:00); 1986 began on 4 May. The same dates and hours stand in
// the IANA time-zone database (file "asia", rules "PRC"/"Shang"), and `zdump -v
// Asia/Shanghai` prints them: 1986-05-04/09-14, 1987-04-12/09-13,
// 1988-04-17/09-11, 1989-04-16/09-17, 1990-04-15/09-16, 1991-04-14/09-15.
struct PeriodDays {
    CivilDate start;
    CivilDate end;
};
constexpr int kFirstYear = 1986;
constexpr std::array<PeriodDays, 6> kPeriods = {{
    {{1986, 5, 4}, {1986, 9, 14}},
    {{1987, 4, 12}, {1987, 9, 13}},
    {{1988, 4, 17}, {1988, 9, 11}},
    {{1989, 4, 16}, {1989, 9, 17}},
    {{1990, 4, 15}, {1990, 9, 16}},
    {{1991, 4, 14}, {1991, 9, 15}},
}};
constexpr int kChangeHour = 2;

}  // namespace

std::optional<SummerTimePeriod> ChinaSummerTimePeriod(int year) {
    if (year < kFirstYear || year >= kFirstYear + static_cast<int>(kPeriods.size())) {
        return std::nullopt;
    }
    const PeriodDays& days = kPeriods[static_cast<std::size_t>(year - kFirstYear)];
    return SummerTimePeriod{{days.start, kChangeHour + 1, 0, 0}, {days.end, kChangeHour, 0, 0}};
}

bool IsChinaSummerTimeReading(const CivilDateTime& clock) {
    const auto period = ChinaSummerTimePeriod(clock.date.year);
    if (!period) {
        return false;
    }
    const CivilSeconds reading = CivilSecondsOf(clock);
    const CivilSeconds skippedHourStart = CivilSecondsOf(period->firstSummerReading) - 3600;
    return reading >= skippedHourStart && reading < CivilSecondsOf(period->endReading);
}

}  // namespace qiming::calendar
