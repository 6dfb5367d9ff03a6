#pragma once
// The Sun's apparent geocentric longitude.

#include "calendar/series_detail.h"

namespace qiming::calendar {

// Apparent ecliptic longitude of the Sun, referred to the true equinox of
// date, in radians (not reduced). t: Julian centuries of TT from J2000.0.
// Earth from truncated VSOP87D, FK5 correction, IAU 1980 nutation and annual
// aberration; with kLeading, a few terms of each and no minor nutation.
double SunApparentLongitude(double t, SeriesDetail detail = SeriesDetail::kFull);

// Geometric longitude of the Sun referred to the mean equinox of date (FK5),
// without nutation or aberration. Used by the new-moon search, where the
// nutation cancels out.
double SunGeometricLongitude(double t, SeriesDetail detail);

// Sun's aberration in longitude, radians, for distance in au.
double SunAberration(double t, SeriesDetail detail);

}  // namespace qiming::calendar
