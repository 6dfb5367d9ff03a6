#pragma once
// Delta T = TT - UT, in seconds.

namespace qiming::calendar {

// decimalYear: e.g. 1990.5 for the middle of 1990.
//  - 1860 .. 2005: the polynomials of Espenak & Meeus (NASA, 2006);
//  - 2005 .. 2025: measured values (IERS), one per year, interpolated;
//  - after 2025: the last measured value, bent over one century into the
//    long-term parabola -20 + 32 u^2 (u = (year - 1820) / 100) of
//    Morrison & Stephenson, which holds from 2125 on.
double DeltaTSeconds(double decimalYear);

}  // namespace qiming::calendar
