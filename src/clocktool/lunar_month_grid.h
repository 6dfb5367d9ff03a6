#pragma once
// The contents of a month calendar with lunar days: six weeks of cells from the
// Sunday on or before the first of the month, each with the Gregorian day and
// its lunar text; and the months of a lunar year for choosing a lunar date.
// Texts are UTF-8.

#include <string>
#include <vector>

#include "calendar/calendar_facility.h"

namespace qiming::clocktool {

inline constexpr int kGridWeeks = 6;

enum class LunarCellKind { kDay, kMonthStart, kSolarTerm, kFestival };

struct LunarCell {
    calendar::CivilDate date;
    bool inMonth = false;  // the day belongs to the month shown
    std::string lunarText;
    LunarCellKind kind = LunarCellKind::kDay;
};

// The text under a Gregorian day: a lunar festival, else the solar term of
// the day, else the month name on 初一 ("腊月", "闰四月"), else a Gregorian
// festival, else the lunar day name. Empty outside the calendar.
LunarCell LunarCellOf(const calendar::CivilDate& date);

// The 42 cells of a Gregorian month, in rows of seven from Sunday.
std::vector<LunarCell> MonthGrid(int year, int month);

// "正月", "闰四月", "腊月".
std::string LunarMonthTitle(int month, bool leap);

struct LunarYearMonth {
    int month = 0;
    bool leap = false;
    calendar::CivilDate firstDay;
    int length = 0;  // 29 or 30
};

// The months of a lunar year in order (12 or 13 with a leap month); empty
// when the calendar does not cover the whole year.
std::vector<LunarYearMonth> LunarYearMonths(int lunarYear);

// The place in `months` (a year's months from LunarYearMonths) of the month with that
// number and leap flag; a leap month the year lacks gives its plain month. -1 when
// `months` holds no such month (an empty year).
int PlaceOfMonth(const std::vector<LunarYearMonth>& months, int month, bool leap);

}  // namespace qiming::clocktool
