#pragma once
// Delta T = TT - UT, in seconds.

namespace qiming::calendar {

// decimalYear: e.g. 1990.5 for the middle of 1990.
//  - 1860 .. 2005: the polynomials of Espenak & Meeus (NASA, 2006);
//  - 2005 .. 2025: measured values (IERS), one per year, interpolated;
//  - 2025 .. 2050: the Espenak & Meeus prediction 62.92 + 0.32217 t
//    + 0.005589 t^2 (t = year - 2000), less its excess over the last
//    measured value, which shrinks linearly to nothing by 2050;
//  - 2050 .. 2150: the Espenak & Meeus prediction -20 + 32 u^2
//    - 0.5628 (2150 - year), u = (year - 1820) / 100.
double DeltaTSeconds(double decimalYear);

}  // namespace qiming::calendar
