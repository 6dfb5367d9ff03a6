#pragma once
// The texts of the calendar card: year and month, day, weekday, clock, lunar
// date and the four pillars of a moment. Texts are UTF-8.

#include <string>

#include "calendar/calendar_facility.h"

namespace qiming::clocktool {

struct CalendarCardTexts {
    std::string yearMonth;  // "2014年1月"
    std::string day;        // "5"
    std::string weekday;    // "星期日"
    std::string time;       // "08:03:00"
    std::string lunarDate;  // "农历:二零一三年腊月初五"
    std::string pillars;    // "四柱:癸巳 乙丑 ..."
    bool weekend = false;   // Saturday or Sunday: day and weekday drawn red
};

CalendarCardTexts CalendarCardTextsAt(const calendar::CivilDateTime& now);

// The four pillars joined by one blank; three blanks outside the calendar.
std::string PillarsText(const calendar::FourPillars& pillars);

// "公元2014年1月": the card's year-month line while the Gregorian explanation is asked for.
std::string CommonEraYearMonth(const calendar::CivilDate& date);

}  // namespace qiming::clocktool
