#include "calendar/sun_longitude.h"

#include "calendar/angles.h"
#include "calendar/nutation.h"
#include "calendar/vsop87_earth_data.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qiming::calendar {
namespace {

constexpr std::size_t kLeadingTermCount = 6;

double EvaluateSeries(std::span<const std::span<const vsop87_earth::VsopTerm>> byPower, double tau,
                      SeriesDetail detail) {
    double result = 0.0;
    double tauPower = 1.0;
    for (const auto& series : byPower) {
        const std::size_t count =
            detail == SeriesDetail::kFull ? series.size() : std::min(series.size(), kLeadingTermCount);
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            sum += series[i].amplitude * std::cos(series[i].phase + series[i].frequency * tau);
        }
        result += sum * tauPower;
        tauPower *= tau;
    }
    return result;
}

}  // namespace

double SunGeometricLongitude(double t, SeriesDetail detail) {
    const double tau = t / 10.0;
    const double earthLongitude = EvaluateSeries(vsop87_earth::kLongitude, tau, detail);
    const double earthLatitude = EvaluateSeries(vsop87_earth::kLatitude, tau, detail);
    const double sunLongitude = earthLongitude + kPi;
    const double sunLatitude = -earthLatitude;
    // Conversion from the VSOP87 dynamical ecliptic to the FK5 system.
    const double lambdaPrime = sunLongitude - (1.397 * t + 0.00031 * t * t) * kRadiansPerDegree;
    const double correction =
        -0.09033 + 0.03916 * (std::cos(lambdaPrime) + std::sin(lambdaPrime)) * std::tan(sunLatitude);
    return sunLongitude + correction * kRadiansPerArcsecond;
}

double SunAberration(double t, SeriesDetail detail) {
    const double radius = EvaluateSeries(vsop87_earth::kRadius, t / 10.0, detail);
    return -20.4898 / radius * kRadiansPerArcsecond;
}

double SunApparentLongitude(double t, SeriesDetail detail) {
    const double nutation =
        detail == SeriesDetail::kFull
            ? NutationAt(t).longitude
            : -17.2 * kRadiansPerArcsecond * std::sin((125.04452 - 1934.136261 * t) * kRadiansPerDegree);
    return SunGeometricLongitude(t, detail) + nutation + SunAberration(t, detail);
}

}  // namespace qiming::calendar
