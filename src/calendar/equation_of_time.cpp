#include "calendar/equation_of_time.h"

#include "calendar/angles.h"
#include "calendar/delta_t.h"
#include "calendar/nutation.h"
#include "calendar/sun_longitude.h"

#include <cmath>

namespace qiming::calendar {
namespace {

// Mean longitude of the Sun referred to the mean equinox of date, in degrees;
// tau in Julian millennia of TT from J2000.0.
double SunMeanLongitudeDegrees(double tau) {
    return 280.4664567 +
           tau * (360007.6982779 + tau * (0.03032028 + tau * (1.0 / 49931.0 - tau * (1.0 / 15300.0 + tau / 2.0e6))));
}

// Mean obliquity of the ecliptic (IAU 1980), radians; t in Julian centuries of TT.
double MeanObliquity(double t) {
    const double arcseconds = 84381.448 - t * (46.8150 + t * (0.00059 - t * 0.001813));
    return arcseconds * kRadiansPerArcsecond;
}

// The constant 0.0057183 deg: the mean longitude's lead over the mean Sun that
// the aberration and FK5 reduction of the apparent longitude leave.
constexpr double kMeanLongitudeOffsetDegrees = 0.0057183;

}  // namespace

double EquationOfTimeSeconds(double julianDayUt) {
    const double decimalYear = 2000.0 + (julianDayUt - kJulianDayJ2000) / 365.25;
    const double julianDayTt = julianDayUt + DeltaTSeconds(decimalYear) / kSecondsPerDay;
    const double t = JulianCenturiesFromJ2000(julianDayTt);
    const Nutation nutation = NutationAt(t);
    const double obliquity = MeanObliquity(t) + nutation.obliquity;
    const double longitude = SunApparentLongitude(t);
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
    const double meanLongitude = (SunMeanLongitudeDegrees(t / 10.0) - kMeanLongitudeOffsetDegrees) * kRadiansPerDegree;
    const double equation = NormalizeSigned(meanLongitude - rightAscension + nutation.longitude * std::cos(obliquity));
    // One full turn of hour angle is one day.
    return equation / kTwoPi * kSecondsPerDay;
}

double EquationOfTimeSeconds(CivilSeconds moment) { return EquationOfTimeSeconds(JulianDayUtOf(moment)); }

}  // namespace qiming::calendar
