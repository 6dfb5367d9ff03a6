#pragma once
// The ephemeris results the covered years need, computed once by the engine itself and
// compiled in (generated/calendar_tables.cpp, written by qiming-calendar-tables), so the
// calendar answers at once instead of iterating on the Sun and Moon series on first use.
// The readable path (ComputeSolarTermsOfYear, ComputeMonthsOfSuiYear) stays the reference:
// a test proves every row of the tables equal to it.
#include <array>
#include <span>

#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

namespace qiming::calendar {

// The 24 term moments of a Gregorian year, as SolarTermsOfYear gives them; null for a year
// the table does not hold.
const std::array<CivilSeconds, kSolarTermCount>* PrecomputedSolarTerms(int year);

// The months of a sui year, as MonthsOfSuiYear gives them; empty for a year the table does
// not hold.
std::span<const LunarMonth> PrecomputedMonths(int suiYear);

}  // namespace qiming::calendar
