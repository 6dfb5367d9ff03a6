#include "calendar/astronomical_events.h"

#include "calendar/angles.h"
#include "calendar/delta_t.h"
#include "calendar/moon_longitude.h"
#include "calendar/sun_longitude.h"

#include <cmath>
#include <functional>

namespace qiming::calendar {
namespace {

// Mean synodic month and the mean new moon of lunation 0 (Meeus, ch. 49).
constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kLunationZeroJulianDayTt = 2451550.09766;
constexpr double kMeanElongationRate = kTwoPi * kDaysPerJulianCentury / kSynodicMonthDays;
constexpr double kMeanSolarRate = 628.3319653318;  // radians per Julian century

constexpr double kLeadingTolerance = 1e-9;  // centuries, about 3 ms
constexpr int kLeadingIterationLimit = 30;
constexpr int kFullNewtonSteps = 1;

// Angle that is zero at the wanted moment, in [-pi, pi).
using AngleFunction = std::function<double(double t, SeriesDetail detail)>;

// Finds t where angle(t) = 0: first by secant steps on the leading terms,
// starting at the mean rate, then by Newton steps on the full series with the
// rate of the leading terms.
double SolveZeroAngle(const AngleFunction& angle, double t, double meanRate) {
    double rate = meanRate;
    double value = angle(t, SeriesDetail::kLeading);
    for (int i = 0; i < kLeadingIterationLimit; ++i) {
        const double step = value / rate;
        t -= step;
        if (std::abs(step) < kLeadingTolerance) {
            break;
        }
        const double next = angle(t, SeriesDetail::kLeading);
        rate = (value - next) / step;
        value = next;
    }
    for (int i = 0; i < kFullNewtonSteps; ++i) {
        t -= angle(t, SeriesDetail::kFull) / rate;
    }
    return t;
}

double JulianDayTtOf(double t) { return kJulianDayJ2000 + t * kDaysPerJulianCentury; }

double UtFromTt(double julianDayTt) {
    const double decimalYear = 2000.0 + (julianDayTt - kJulianDayJ2000) / 365.25;
    return julianDayTt - DeltaTSeconds(decimalYear) / kSecondsPerDay;
}

double TtFromUt(double julianDayUt) {
    const double decimalYear = 2000.0 + (julianDayUt - kJulianDayJ2000) / 365.25;
    return julianDayUt + DeltaTSeconds(decimalYear) / kSecondsPerDay;
}

}  // namespace

double NewMoonJulianDayUt(int lunation) {
    const double meanTt = kLunationZeroJulianDayTt + kSynodicMonthDays * lunation;
    const AngleFunction elongation = [](double t, SeriesDetail detail) {
        const double apparentSun = SunGeometricLongitude(t, detail) + SunAberration(t, detail);
        return NormalizeSigned(MoonLongitude(t, detail) - apparentSun);
    };
    const double t = SolveZeroAngle(elongation, JulianCenturiesFromJ2000(meanTt), kMeanElongationRate);
    return UtFromTt(JulianDayTtOf(t));
}

int LunationNear(double julianDay) {
    return static_cast<int>(std::lround((julianDay - kLunationZeroJulianDayTt) / kSynodicMonthDays));
}

double SolarLongitudeJulianDayUt(double longitudeDegrees, double nearJulianDayUt) {
    const double target = longitudeDegrees * kRadiansPerDegree;
    const AngleFunction offset = [target](double t, SeriesDetail detail) {
        return NormalizeSigned(SunApparentLongitude(t, detail) - target);
    };
    const double guess = JulianCenturiesFromJ2000(TtFromUt(nearJulianDayUt));
    return UtFromTt(JulianDayTtOf(SolveZeroAngle(offset, guess, kMeanSolarRate)));
}

}  // namespace qiming::calendar
