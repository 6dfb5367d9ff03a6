#pragma once
// Nutation in longitude and obliquity by the IAU 1980 theory (63 terms).

namespace qiming::calendar {

struct Nutation {
    double longitude = 0.0;  // delta psi, radians
    double obliquity = 0.0;  // delta epsilon, radians
};

// t: Julian centuries of TT from J2000.0.
Nutation NutationAt(double t);

}  // namespace qiming::calendar
