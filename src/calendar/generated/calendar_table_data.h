#pragma once
// The data of the precomputed calendar tables (generated/calendar_tables.cpp).
#include <array>
#include <span>

#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

namespace qiming::calendar::tables {

// Rows of term moments, year kFirstSolarTermYear + i in row i.
extern const std::span<const std::array<CivilSeconds, kSolarTermCount>> kSolarTermRows;

// The months of every sui year in order; those of sui year kFirstSuiYear + i start at
// kSuiYearStarts[i] and end before kSuiYearStarts[i + 1].
extern const std::span<const LunarMonth> kMonths;
extern const std::span<const int> kSuiYearStarts;

}  // namespace qiming::calendar::tables
