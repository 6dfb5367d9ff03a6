#include "calendar/lunar_months.h"

#include "calendar/astronomical_events.h"
#include "calendar/calendar_tables.h"
#include "calendar/historical_months.h"
#include "calendar/solar_terms.h"
#include "calendar/year_memo.h"

#include <algorithm>
#include <cmath>

namespace qiming::calendar {
namespace {

constexpr int kWinterSolsticeTerm = 22;  // 冬至
constexpr int kMajorColdTerm = 24;       // 大寒
constexpr int kEleventhMonth = 11;
constexpr int kMonthsInCommonYear = 12;
constexpr double kSecondsPerDay = 86400.0;
constexpr int kLunationsSearched = 16;

DayNumber DayOf(CivilSeconds seconds) {
    return static_cast<DayNumber>(std::floor(static_cast<double>(seconds) / kSecondsPerDay));
}

DayNumber NewMoonDay(int lunation) {
    const double civilDays = NewMoonJulianDayUt(lunation) - JulianDayUtOf(0);
    return static_cast<DayNumber>(std::floor(civilDays));
}

DayNumber WinterSolsticeDay(int gregorianYear) {
    return DayOf(ComputeSolarTermsOfYear(gregorianYear)[kWinterSolsticeTerm - 1]);
}

// Civil days of the twelve major terms from 冬至 of year - 1 on, and 冬至 of year.
std::vector<DayNumber> MajorTermDays(int suiYear) {
    std::vector<DayNumber> days{WinterSolsticeDay(suiYear - 1)};
    const auto terms = ComputeSolarTermsOfYear(suiYear);
    days.push_back(DayOf(terms[kMajorColdTerm - 1]));
    for (int k = 2; k <= kWinterSolsticeTerm; k += 2) {
        days.push_back(DayOf(terms[static_cast<std::size_t>(k - 1)]));
    }
    return days;
}

// First days of the months from the one holding the first 冬至 up to and
// including the one holding the second.
std::vector<DayNumber> MonthStarts(DayNumber firstSolstice, DayNumber secondSolstice) {
    const int firstLunation = LunationNear(JulianDayUtOf(0) + static_cast<double>(firstSolstice)) - 1;
    std::vector<DayNumber> starts;
    for (int lunation = firstLunation; lunation < firstLunation + kLunationsSearched; ++lunation) {
        const DayNumber day = NewMoonDay(lunation);
        if (day > secondSolstice) {
            break;
        }
        if (day <= firstSolstice) {
            starts.clear();
        }
        starts.push_back(day);
    }
    return starts;
}

bool HoldsMajorTerm(DayNumber first, DayNumber next, const std::vector<DayNumber>& majorTerms) {
    return std::any_of(majorTerms.begin(), majorTerms.end(), [&](DayNumber day) { return day >= first && day < next; });
}

// Index of the leap month among the months of a 13-month sui year, or -1.
int LeapMonthIndex(const std::vector<DayNumber>& starts, const std::vector<DayNumber>& majorTerms) {
    const int monthCount = static_cast<int>(starts.size()) - 1;
    if (monthCount <= kMonthsInCommonYear) {
        return -1;
    }
    for (int i = 0; i < monthCount; ++i) {
        if (!HoldsMajorTerm(starts[static_cast<std::size_t>(i)], starts[static_cast<std::size_t>(i + 1)], majorTerms)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

std::vector<LunarMonth> ComputeMonthsOfSuiYear(int suiYear) {
    const std::vector<DayNumber> majorTerms = MajorTermDays(suiYear);
    const std::vector<DayNumber> starts = MonthStarts(majorTerms.front(), majorTerms.back());
    const int leapIndex = LeapMonthIndex(starts, majorTerms);

    std::vector<LunarMonth> months;
    int month = kEleventhMonth - 1;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const bool leap = static_cast<int>(i) == leapIndex;
        if (!leap) {
            month = month % kMonthsInCommonYear + 1;
        }
        const int lunarYear = month >= kEleventhMonth ? suiYear - 1 : suiYear;
        months.push_back({starts[i], lunarYear, month, leap});
    }
    return ApplyHistoricalMonths(std::move(months));
}

namespace {

// The table's months when it holds the year (it holds every covered year), else the ephemeris.
std::vector<LunarMonth> MonthsOf(int suiYear) {
    const std::span<const LunarMonth> months = PrecomputedMonths(suiYear);
    if (!months.empty()) {
        return {months.begin(), months.end()};
    }
    return ComputeMonthsOfSuiYear(suiYear);
}

YearMemo<std::vector<LunarMonth>>& Memo() {
    static YearMemo<std::vector<LunarMonth>> memo(kFirstSuiYear, kLastSuiYear, MonthsOf);
    return memo;
}

std::optional<LunarMonth> MonthHoldingInSui(DayNumber day, int suiYear) {
    const auto& months = MonthsOfSuiYear(suiYear);
    const auto after = std::upper_bound(months.begin(), months.end(), day,
                                        [](DayNumber d, const LunarMonth& m) { return d < m.firstDay; });
    if (after == months.begin()) {
        return std::nullopt;
    }
    return *(after - 1);
}

}  // namespace

const std::vector<LunarMonth>& MonthsOfSuiYear(int suiYear) { return Memo().Get(suiYear); }

std::optional<LunarMonth> MonthHolding(DayNumber day) {
    const int gregorianYear = CivilDateOf(day).year;
    for (int suiYear : {gregorianYear + 1, gregorianYear}) {
        if (!Memo().Covers(suiYear)) {
            continue;
        }
        if (auto month = MonthHoldingInSui(day, suiYear)) {
            return month;
        }
    }
    return std::nullopt;
}

}  // namespace qiming::calendar
