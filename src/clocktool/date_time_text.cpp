#include "clocktool/date_time_text.h"

#include <array>
#include <cstdio>
#include <vector>

namespace qiming::clocktool {
namespace {

constexpr std::array<const char*, 7> kWeekdayNames = {"星期日", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
// 1970-01-01, day number 0, was a Thursday.
constexpr int kWeekdayOfDayZero = 4;
constexpr std::size_t kMaxDateTimeNumbers = 6;

std::vector<int> NumbersIn(std::string_view text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (!inNumber) {
                numbers.push_back(0);
                inNumber = true;
            }
            if (numbers.back() > 99999) {
                return {};  // no part of a date-time is that long
            }
            numbers.back() = numbers.back() * 10 + (c - '0');
        } else {
            inNumber = false;
        }
    }
    return numbers;
}

}  // namespace

std::string DateTimeText(const calendar::CivilDateTime& moment) {
    std::string text = std::to_string(moment.date.year) + "年" + std::to_string(moment.date.month) + "月" +
                       std::to_string(moment.date.day) + "日";
    const std::array<std::pair<int, const char*>, 3> timeParts = {
        {{moment.hour, "时"}, {moment.minute, "分"}, {moment.second, "秒"}}};
    std::size_t shown = timeParts.size();
    while (shown > 0 && timeParts[shown - 1].first == 0) {
        --shown;
    }
    for (std::size_t i = 0; i < shown; ++i) {
        text += std::to_string(timeParts[i].first) + timeParts[i].second;
    }
    return text;
}

std::optional<calendar::CivilDateTime> ParseDateTimeText(std::string_view text) {
    std::vector<int> numbers = NumbersIn(text);
    if (numbers.size() < 3 || numbers.size() > kMaxDateTimeNumbers) {
        return std::nullopt;
    }
    numbers.resize(kMaxDateTimeNumbers, 0);
    const calendar::CivilDateTime moment{{numbers[0], numbers[1], numbers[2]}, numbers[3], numbers[4], numbers[5]};
    if (!calendar::IsValidDateTime(moment)) {
        return std::nullopt;
    }
    return moment;
}

int WeekdayOf(const calendar::CivilDate& date) {
    const auto day = calendar::DayNumberOf(date) + kWeekdayOfDayZero;
    return static_cast<int>(((day % 7) + 7) % 7);
}

std::string WeekdayName(const calendar::CivilDate& date) {
    return kWeekdayNames[static_cast<std::size_t>(WeekdayOf(date))];
}

bool IsWeekend(const calendar::CivilDate& date) {
    const int weekday = WeekdayOf(date);
    return weekday == 0 || weekday == 6;
}

std::string ClockText(const calendar::CivilDateTime& moment) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.hour, moment.minute, moment.second);
    return text;
}

long long SecondsBetween(const calendar::CivilDateTime& from, const calendar::CivilDateTime& to) {
    return calendar::CivilSecondsOf(to) - calendar::CivilSecondsOf(from);
}

calendar::CivilDateTime AddSeconds(const calendar::CivilDateTime& moment, long long seconds) {
    return calendar::CivilDateTimeOf(calendar::CivilSecondsOf(moment) + seconds);
}

}  // namespace qiming::clocktool
