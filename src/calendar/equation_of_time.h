#pragma once
// The equation of time: apparent (true) solar time less mean solar time.

#include "calendar/civil_time.h"

namespace qiming::calendar {

// Equation of time at a Julian day in UT, in seconds (positive when the true Sun
// is ahead of the mean Sun: about +16 min in early November, -14 min in
// mid-February). From the engine's own apparent solar longitude, nutation and
// obliquity, by E = L0 - 0.0057183 deg - alpha + dpsi cos(eps).
double EquationOfTimeSeconds(double julianDayUt);

// The same for a moment of the UTC+8 clock.
double EquationOfTimeSeconds(CivilSeconds moment);

}  // namespace qiming::calendar
