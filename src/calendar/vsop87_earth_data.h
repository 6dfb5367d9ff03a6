#pragma once
// Coefficient tables of the Earth's heliocentric position (VSOP87D, truncated).

#include <span>

namespace qiming::calendar::vsop87_earth {

struct VsopTerm {
    double amplitude;
    double phase;
    double frequency;  // radians per Julian millennium
};

// Series by power of tau (Julian millennia of TT from J2000).
extern const std::span<const VsopTerm> kLongitude[6];
extern const std::span<const VsopTerm> kLatitude[2];
extern const std::span<const VsopTerm> kRadius[5];

}  // namespace qiming::calendar::vsop87_earth
