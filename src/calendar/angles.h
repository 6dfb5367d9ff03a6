#pragma once
// Angle units and time scales shared by the ephemeris routines.

#include <cmath>
#include <numbers>

namespace qiming::calendar {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;
inline constexpr double kRadiansPerArcsecond = kPi / (180.0 * 3600.0);

inline constexpr double kJulianDayJ2000 = 2451545.0;
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kSecondsPerDay = 86400.0;

// Angle reduced to [-pi, pi).
inline double NormalizeSigned(double radians) { return radians - kTwoPi * std::floor((radians + kPi) / kTwoPi); }

// Julian centuries of TT from J2000.0 for a Julian day in TT.
inline double JulianCenturiesFromJ2000(double julianDayTt) {
    return (julianDayTt - kJulianDayJ2000) / kDaysPerJulianCentury;
}

}  // namespace qiming::calendar
