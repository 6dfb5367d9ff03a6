#include "calendar/moon_longitude.h"

#include "calendar/angles.h"
#include "calendar/moon_series_data.h"

#include <algorithm>
#include <cmath>

namespace qiming::calendar {
namespace {

constexpr std::size_t kLeadingTermCount = 20;
// Light travels from the Moon in about 1.3 s, during which it moves 0.7".
constexpr double kLightTimeArcseconds = -0.70;

double MeanLongitudeArcseconds(double t) {
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double meanLongitudeJ2000Radians =
        3.81034409 + 8399.684730072 * t - 3.319e-05 * t2 + 3.11e-08 * t3 - 2.033e-10 * t4;
    const double precessionArcseconds =
        5028.792262 * t + 1.1124406 * t2 + 0.00007699 * t3 - 0.000023479 * t4 - 0.0000000178 * t5;
    return meanLongitudeJ2000Radians / kRadiansPerArcsecond + precessionArcseconds;
}

}  // namespace

double MoonLongitude(double t, SeriesDetail detail) {
    const double t2 = t * t / 1e4, t3 = t * t * t / 1e8, t4 = t * t * t * t / 1e8;
    double arcseconds = MeanLongitudeArcseconds(t) + kLightTimeArcseconds;
    double tPower = 1.0;
    for (const auto& series : moon_series::kLongitudeByPower) {
        const std::size_t count =
            detail == SeriesDetail::kFull ? series.size() : std::min(series.size(), kLeadingTermCount);
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto& term = series[i];
            sum += term.amplitude *
                   std::cos(term.phase + term.rate * t + term.quadratic * t2 + term.cubic * t3 + term.quartic * t4);
        }
        arcseconds += sum * tPower;
        tPower *= t;
    }
    return arcseconds * kRadiansPerArcsecond;
}

}  // namespace qiming::calendar
