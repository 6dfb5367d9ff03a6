#pragma once
// The Moon's geocentric ecliptic longitude.

#include "calendar/series_detail.h"

namespace qiming::calendar {

// Longitude of the Moon referred to the mean equinox of date, corrected for
// light time, without nutation, in radians (not reduced). t: Julian centuries
// of TT from J2000.0. ELP/MPP02 truncated to about 630 terms; with kLeading,
// the largest terms only.
double MoonLongitude(double t, SeriesDetail detail = SeriesDetail::kFull);

}  // namespace qiming::calendar
