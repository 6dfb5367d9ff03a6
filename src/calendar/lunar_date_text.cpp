#include "lunar_date_text.h"

#include <array>

namespace qiming::calendar {

namespace {
constexpr std::array<const char*, 10> kDigits{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

std::string Digit(int n) { return kDigits[static_cast<std::size_t>(n - 1)]; }
}  // namespace

std::string NumberedMonthText(int month) {
    if (month < 1 || month > 12)
        return {};
    return (month <= 10 ? Digit(month) : "十" + Digit(month - 10)) + "月";
}

std::string LunarMonthText(int month, bool leap) {
    if (month < 1 || month > 12)
        return {};
    return (leap ? "闰" : "") + (month == 1 ? std::string("正月") : NumberedMonthText(month));
}

std::string LunarDayText(int day) {
    if (day < 1 || day > 30)
        return {};
    if (day <= 10)
        return "初" + Digit(day);
    if (day < 20)
        return "十" + Digit(day - 10);
    if (day == 20)
        return "二十";
    if (day < 30)
        return "廿" + Digit(day - 20);
    return "三十";
}

std::string LunarDateText(const LunarDate& date) {
    if (date.year == 0)
        return {};
    return LunarMonthText(date.month, date.leap) + LunarDayText(date.day);
}

}  // namespace qiming::calendar
