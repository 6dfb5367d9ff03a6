#pragma once
// The months of the Chinese calendar, built by the rules of GB/T 33661 from
// the new moons and the major solar terms, one winter-solstice year at a time.

#include "calendar/civil_time.h"

#include <optional>
#include <vector>

namespace qiming::calendar {

struct LunarMonth {
    DayNumber firstDay = 0;  // civil day of the new moon
    int year = 0;            // lunar year the month belongs to
    int month = 0;           // 1..12
    bool leap = false;
    friend bool operator==(const LunarMonth&, const LunarMonth&) = default;
};

// The winter-solstice year ("岁") n runs from the month holding 冬至 of n - 1
// up to the month before the one holding 冬至 of n.
inline constexpr int kFirstSuiYear = 1900;
inline constexpr int kLastSuiYear = 2101;

// The months of sui year n in order (12 or 13), computed once, thread-safe.
const std::vector<LunarMonth>& MonthsOfSuiYear(int suiYear);

// The same months computed from the new moons and the solar terms, without the
// precomputed table: the readable path the table is generated from and checked against.
std::vector<LunarMonth> ComputeMonthsOfSuiYear(int suiYear);

// The month holding a day, with the first day's number; empty outside the
// covered years.
std::optional<LunarMonth> MonthHolding(DayNumber day);

}  // namespace qiming::calendar
