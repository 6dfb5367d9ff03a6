#include "calendar/lunar_date_text.h"

#include <array>

#include "calendar/lunar_names.h"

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

std::string LunarDateText(const LunarDate& date) {
    if (date.year == 0)
        return {};
    return LunarMonthText(date.month, date.leap) + LunarDayName(date.day);
}

}  // namespace qiming::calendar
