#include "calendar/lunar_names.h"

#include <array>
#include <string_view>

namespace qiming::calendar {
namespace {

constexpr std::array<std::string_view, 10> kNumerals = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string Numeral(int digit) { return std::string(kNumerals[static_cast<std::size_t>(digit)]); }

}  // namespace

std::string LunarMonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    switch (month) {
        case 1: return "正";
        case 10: return "十";
        case 11: return "十一";
        case 12: return "腊";
        default: return Numeral(month);
    }
}

std::string LunarDayName(int day) {
    if (day < 1 || day > 30) {
        return {};
    }
    if (day <= 9) {
        return "初" + Numeral(day);
    }
    if (day == 10) {
        return "初十";
    }
    if (day < 20) {
        return "十" + Numeral(day - 10);
    }
    if (day == 20) {
        return "二十";
    }
    if (day < 30) {
        return "廿" + Numeral(day - 20);
    }
    return "三十";
}

std::string DigitNumerals(int number) {
    std::string words;
    for (char digit : std::to_string(number)) {
        if (digit >= '0' && digit <= '9') {
            words += Numeral(digit - '0');
        }
    }
    return words;
}

std::string LunarDateWords(const calendar::LunarDate& date) {
    if (date.year == 0) {
        return {};
    }
    return DigitNumerals(date.year) + "年" + LunarMonthName(date.month) + "月" + LunarDayName(date.day);
}

}  // namespace qiming::calendar
