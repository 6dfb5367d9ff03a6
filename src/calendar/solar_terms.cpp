#include "calendar/solar_terms.h"

#include "calendar/astronomical_events.h"
#include "calendar/calendar_tables.h"
#include "calendar/year_memo.h"

namespace qiming::calendar {
namespace {

constexpr int kMinorColdTerm = 23;  // 小寒, the first term of January
constexpr double kDaysPerDegree = 365.2422 / 360.0;

// Days from 1 January to the mean passage at term k, for the first guess.
double MeanDayOfYear(int k) {
    const double degreesAfterMinorCold = k >= kMinorColdTerm ? 15.0 * (k - kMinorColdTerm) : 15.0 * (k + 1);
    return 5.5 + degreesAfterMinorCold * kDaysPerDegree;
}

}  // namespace

std::array<CivilSeconds, kSolarTermCount> ComputeSolarTermsOfYear(int year) {
    const double firstOfJanuary = JulianDayUtOf(CivilSecondsOf({{year, 1, 1}, 0, 0, 0}));
    std::array<CivilSeconds, kSolarTermCount> moments{};
    for (int k = 1; k <= kSolarTermCount; ++k) {
        const double moment = SolarLongitudeJulianDayUt(SolarTermLongitude(k), firstOfJanuary + MeanDayOfYear(k));
        moments[static_cast<std::size_t>(k - 1)] = CivilSecondsOfJulianDayUt(moment);
    }
    return moments;
}

namespace {

// The table's row when it holds the year (it holds every covered year), else the ephemeris.
std::array<CivilSeconds, kSolarTermCount> TermsOfYear(int year) {
    if (const auto* row = PrecomputedSolarTerms(year)) {
        return *row;
    }
    return ComputeSolarTermsOfYear(year);
}

YearMemo<std::array<CivilSeconds, kSolarTermCount>>& Memo() {
    static YearMemo<std::array<CivilSeconds, kSolarTermCount>> memo(kFirstSolarTermYear, kLastSolarTermYear,
                                                                    TermsOfYear);
    return memo;
}

}  // namespace

double SolarTermLongitude(int k) {
    const int degrees = 315 + 15 * (k - 1);
    return static_cast<double>(degrees % 360);
}

const std::array<CivilSeconds, kSolarTermCount>& SolarTermsOfYear(int year) { return Memo().Get(year); }

}  // namespace qiming::calendar
