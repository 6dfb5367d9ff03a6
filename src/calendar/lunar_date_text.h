#pragma once
// Lunar dates written out in Chinese. Texts are UTF-8.

#include <string>

#include "calendar_facility.h"

namespace qiming::calendar {

// Month 1..12 as 一月, 二月, … 十一月, 十二月; empty outside 1..12.
std::string NumberedMonthText(int month);

// Month 1..12 as 正月, 二月, … 十一月, 十二月; empty outside 1..12.
std::string LunarMonthText(int month, bool leap);

// Day 1..30 as 初一 … 初十, 十一 … 二十, 廿一 … 廿九, 三十; empty outside 1..30.
std::string LunarDayText(int day);

// Month and day, e.g. 闰四月初五; empty for a date outside the covered days.
std::string LunarDateText(const LunarDate& date);

}  // namespace qiming::calendar
