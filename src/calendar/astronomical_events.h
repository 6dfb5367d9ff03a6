#pragma once
// Moments of the new moons and of the Sun's passage through given longitudes,
// found by iterating on the ephemerides, returned as Julian days in UT.

namespace qiming::calendar {

// Lunation 0 is the new moon of 2000-01-06; lunation n the n-th after it.
double NewMoonJulianDayUt(int lunation);

// The lunation whose new moon falls nearest the given Julian day.
int LunationNear(double julianDay);

// Moment when the Sun's apparent longitude reaches longitudeDegrees, searched
// near the Julian day (UT) `nearJulianDayUt` (within about a month of it).
double SolarLongitudeJulianDayUt(double longitudeDegrees, double nearJulianDayUt);

}  // namespace qiming::calendar
