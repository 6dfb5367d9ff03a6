#include "calendar/historical_months.h"

#include <algorithm>
#include <array>

namespace qiming::calendar {
namespace {

struct MovedMonthStart {
    CivilDate computed;  // first day by the new moon in UTC+8
    CivilDate issued;    // first day in the calendar issued for that year
};

// Until 1928 the calendar was reckoned for the meridian of Beijing
// (UT+7:45:40) with the methods of the time. Where that put a new moon before
// midnight that falls just after midnight in UTC+8, the month began a day
// earlier than today's rules give. Checked against the published month
// tables for 1900-1928.
constexpr std::array<MovedMonthStart, 3> kMovedMonthStarts = {{
    {{1914, 11, 18}, {1914, 11, 17}},  // 十月
    {{1916, 2, 4}, {1916, 2, 3}},      // 正月
    {{1920, 11, 11}, {1920, 11, 10}},  // 十月
}};

}  // namespace

std::vector<LunarMonth> ApplyHistoricalMonths(std::vector<LunarMonth> months) {
    for (const MovedMonthStart& moved : kMovedMonthStarts) {
        const DayNumber computed = DayNumberOf(moved.computed);
        const auto month =
            std::find_if(months.begin(), months.end(), [&](const LunarMonth& m) { return m.firstDay == computed; });
        if (month != months.end()) {
            month->firstDay = DayNumberOf(moved.issued);
        }
    }
    return months;
}

}  // namespace qiming::calendar
