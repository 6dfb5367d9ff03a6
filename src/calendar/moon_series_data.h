#pragma once
// Coefficient table of the Moon's ecliptic longitude (ELP/MPP02, truncated).

#include <span>

namespace qiming::calendar::moon_series {

// amplitude in arcseconds; angle = phase + rate t + quadratic t^2/1e4
// + cubic t^3/1e8 + quartic t^4/1e8, t in Julian centuries of TT.
struct MoonTerm {
    double amplitude;
    double phase;
    double rate;
    double quadratic;
    double cubic;
    double quartic;
};

inline constexpr int kPowerCount = 4;
// Series by power of t; within a series, terms in decreasing amplitude.
extern const std::span<const MoonTerm> kLongitudeByPower[kPowerCount];

}  // namespace qiming::calendar::moon_series
