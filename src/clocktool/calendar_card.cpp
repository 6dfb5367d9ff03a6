#include "clocktool/calendar_card.h"

#include "calendar/lunar_names.h"
#include "clocktool/date_time_text.h"

namespace qiming::clocktool {
namespace {

std::string YearMonth(const calendar::CivilDate& date) {
    return std::to_string(date.year) + "年" + std::to_string(date.month) + "月";
}

}  // namespace

std::string PillarsText(const calendar::FourPillars& pillars) {
    return pillars.year + " " + pillars.month + " " + pillars.day + " " + pillars.hour;
}

std::string CommonEraYearMonth(const calendar::CivilDate& date) { return "公元" + YearMonth(date); }

CalendarCardTexts CalendarCardTextsAt(const calendar::CivilDateTime& now) {
    CalendarCardTexts texts;
    texts.yearMonth = YearMonth(now.date);
    texts.day = std::to_string(now.date.day);
    texts.weekday = WeekdayName(now.date);
    texts.time = ClockText(now);
    texts.lunarDate = "农历:" + calendar::LunarDateWords(calendar::LunarDateOf(now.date));
    texts.pillars = "四柱:" + PillarsText(calendar::FourPillarsOf(now));
    texts.weekend = IsWeekend(now.date);
    return texts;
}

}  // namespace qiming::clocktool
