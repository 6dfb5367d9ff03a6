#include "calendar/civil_time.h"

#include <chrono>
#include <cmath>

namespace qiming::calendar {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kZoneOffsetSeconds = 8 * 3600;
constexpr double kJulianDayOfUnixEpoch = 2440587.5;

std::chrono::year_month_day ToChrono(const CivilDate& date) {
    return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
           std::chrono::day{static_cast<unsigned>(date.day)};
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

bool IsValidDate(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 && ToChrono(date).ok();
}

bool IsValidDateTime(const CivilDateTime& moment) {
    return IsValidDate(moment.date) && moment.hour >= 0 && moment.hour < 24 && moment.minute >= 0 &&
           moment.minute < 60 && moment.second >= 0 && moment.second < 60;
}

DayNumber DayNumberOf(const CivilDate& date) {
    return std::chrono::sys_days{ToChrono(date)}.time_since_epoch().count();
}

CivilDate CivilDateOf(DayNumber dayNumber) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CivilSeconds CivilSecondsOf(const CivilDateTime& moment) {
    return DayNumberOf(moment.date) * kSecondsPerDay + moment.hour * 3600 + moment.minute * 60 + moment.second;
}

CivilDateTime CivilDateTimeOf(CivilSeconds seconds) {
    const DayNumber day = FloorDivide(seconds, kSecondsPerDay);
    const auto secondOfDay = static_cast<int>(seconds - day * kSecondsPerDay);
    return {CivilDateOf(day), secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

double JulianDayUtOf(CivilSeconds seconds) {
    return kJulianDayOfUnixEpoch + static_cast<double>(seconds - kZoneOffsetSeconds) / kSecondsPerDay;
}

CivilSeconds CivilSecondsOfJulianDayUt(double julianDayUt) {
    return static_cast<CivilSeconds>(std::llround((julianDayUt - kJulianDayOfUnixEpoch) * kSecondsPerDay)) +
           kZoneOffsetSeconds;
}

}  // namespace qiming::calendar
