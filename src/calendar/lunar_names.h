#pragma once
// Lunar months, days and years written in words: 正月, 初五, 廿一, 二零一四年.
// Texts are UTF-8.

#include <string>

#include "calendar/calendar_facility.h"

namespace qiming::calendar {

// 1 正, 2..10 二..十, 11 十一, 12 腊; empty outside 1..12.
std::string LunarMonthName(int month);

// 1..10 初一..初十, 11..19 十一..十九, 20 二十, 21..29 廿一..廿九, 30 三十;
// empty outside 1..30.
std::string LunarDayName(int day);

// Each decimal digit as one of 零一二三四五六七八九: 2014 -> 二零一四.
std::string DigitNumerals(int number);

// "二零一四年腊月初五"; the leap flag is not shown. Empty for a date outside
// the calendar (year 0).
std::string LunarDateWords(const calendar::LunarDate& date);

}  // namespace qiming::calendar
