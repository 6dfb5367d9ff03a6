#pragma once
// The 24 solar terms of each Gregorian year, computed once per year.

#include "calendar/civil_time.h"

#include <array>

namespace qiming::calendar {

inline constexpr int kSolarTermCount = 24;
inline constexpr int kFirstSolarTermYear = 1879;
inline constexpr int kLastSolarTermYear = 2101;

// Moments (UTC+8, to the second) of the terms of a year, index k - 1 for
// k = 1 立春, 2 雨水 ... 22 冬至 of that year and 23 小寒, 24 大寒 of its
// January. year must lie in kFirstSolarTermYear .. kLastSolarTermYear.
const std::array<CivilSeconds, kSolarTermCount>& SolarTermsOfYear(int year);

// The same moments computed from the ephemeris, without the precomputed table: the
// readable path the table is generated from and checked against.
std::array<CivilSeconds, kSolarTermCount> ComputeSolarTermsOfYear(int year);

// Ecliptic longitude of the Sun at term k, degrees.
double SolarTermLongitude(int k);

}  // namespace qiming::calendar
