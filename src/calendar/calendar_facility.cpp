#include "calendar/calendar_facility.h"

#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

#include <array>

namespace qiming::calendar {
namespace {

constexpr CivilDateTime kNoTermMoment{{100, 1, 1}, 0, 0, 0};
constexpr int kStartOfSpringTerm = 1;  // 立春
constexpr int kMinorColdTerm = 23;     // 小寒, opens the 丑 month
constexpr int kTigerBranch = 2;        // 寅
constexpr CivilDate kDayPillarEpoch{1901, 1, 1};
constexpr int kDayPillarEpochIndex = 15;  // 己卯
constexpr int kDayTurningHour = 23;

constexpr std::array<std::string_view, kSolarTermCount> kTermNames = {
    "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
    "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

int Modulo(std::int64_t value, int divisor) { return static_cast<int>(((value % divisor) + divisor) % divisor); }

CivilSeconds TermSeconds(int year, int k) { return SolarTermsOfYear(year)[static_cast<std::size_t>(k - 1)]; }

// Year of the pillar: the Gregorian year, less one before its 立春.
int PillarYear(CivilSeconds moment, int gregorianYear) {
    return moment < TermSeconds(gregorianYear, kStartOfSpringTerm) ? gregorianYear - 1 : gregorianYear;
}

// Months since the 寅 month of the pillar year (0 = 寅 ... 11 = 丑): the
// number of 节 terms (odd k) passed since 立春.
int MonthsSinceTiger(CivilSeconds moment, int pillarYear) {
    if (moment >= TermSeconds(pillarYear + 1, kMinorColdTerm)) {
        return 11;
    }
    int passed = 0;
    for (int k = 3; k < kMinorColdTerm; k += 2) {
        if (moment >= TermSeconds(pillarYear, k)) {
            ++passed;
        }
    }
    return passed;
}

std::string PairOf(int cycleIndex) { return SexagenaryName(Modulo(cycleIndex, kCycleLength) + 1); }

}  // namespace

bool IsCoveredDate(const CivilDate& date) {
    if (!IsValidDate(date)) {
        return false;
    }
    const DayNumber day = DayNumberOf(date);
    return day >= DayNumberOf(kFirstCoveredDate) && day <= DayNumberOf(kLastCoveredDate);
}

bool IsCoveredMoment(const CivilDateTime& moment) { return IsValidDateTime(moment) && IsCoveredDate(moment.date); }

LunarDate LunarDateOf(const CivilDate& date) {
    if (!IsCoveredDate(date)) {
        return {};
    }
    const DayNumber day = DayNumberOf(date);
    const auto month = MonthHolding(day);
    if (!month) {
        return {};
    }
    return {month->year, month->month, static_cast<int>(day - month->firstDay) + 1, month->leap};
}

FourPillars FourPillarsOf(const CivilDateTime& moment) { return FourPillarsOf(moment, moment, ZiHourRule::kEarly); }

FourPillars FourPillarsOf(const CivilDateTime& instant, const CivilDateTime& localReading, ZiHourRule zi) {
    if (!IsValidDateTime(instant) || !IsCoveredDate(instant.date) || !IsValidDateTime(localReading) ||
        !IsCoveredDate(localReading.date)) {
        return {};
    }
    const CivilSeconds seconds = CivilSecondsOf(instant);
    const int pillarYear = PillarYear(seconds, instant.date.year);
    const int yearIndex = Modulo(pillarYear - 4, kCycleLength);

    const int monthBranch = kTigerBranch + MonthsSinceTiger(seconds, pillarYear);
    const int monthStem = (yearIndex % 10) * 2 + monthBranch;

    const bool lateZiHour = localReading.hour >= kDayTurningHour;
    const DayNumber turnedDay = DayNumberOf(localReading.date) + (lateZiHour ? 1 : 0);
    const int turnedDayIndex = Modulo(turnedDay - DayNumberOf(kDayPillarEpoch) + kDayPillarEpochIndex, kCycleLength);
    const int dayIndex =
        zi == ZiHourRule::kLate && lateZiHour ? Modulo(turnedDayIndex - 1, kCycleLength) : turnedDayIndex;

    const int hourBranch = (localReading.hour + 1) / 2 % 12;
    const int hourStem = (turnedDayIndex % 10) * 2 + hourBranch;

    return {PairOf(yearIndex), PairOf(CycleIndexOf(monthStem, monthBranch)), PairOf(dayIndex),
            PairOf(CycleIndexOf(hourStem, hourBranch))};
}

CivilDateTime SolarTermMoment(int year, int k) {
    if (year < kFirstTermYear || year > kLastTermYear || k < 1 || k > kSolarTermCount) {
        return kNoTermMoment;
    }
    return CivilDateTimeOf(TermSeconds(year, k));
}

std::string SolarTermName(int k) {
    if (k < 1 || k > kSolarTermCount) {
        return {};
    }
    return std::string(kTermNames[static_cast<std::size_t>(k - 1)]);
}

}  // namespace qiming::calendar
