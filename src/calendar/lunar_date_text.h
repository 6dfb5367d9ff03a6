#pragma once
// Lunar dates written out in Chinese. Texts are UTF-8.

#include <string>

#include "calendar/calendar_facility.h"

namespace qiming::calendar {

// Month 1..12 as 一月, 二月, … 十一月, 十二月; empty outside 1..12.
std::string NumberedMonthText(int month);

// Month 1..12 as 正月, 二月, … 十一月, 十二月; empty outside 1..12.
std::string LunarMonthText(int month, bool leap);

// Month and day (the day as LunarDayName writes it), e.g. 闰四月初五; empty for a date
// outside the covered days.
std::string LunarDateText(const LunarDate& date);

}  // namespace qiming::calendar
