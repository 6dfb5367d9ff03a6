#include "calendar/delta_t.h"

#include <array>
#include <cmath>

namespace qiming::calendar {
namespace {

constexpr int kFirstMeasuredYear = 2005;
// Delta T on 1 January of 2005, 2006, ... 2025, seconds.
constexpr std::array<double, 21> kMeasured = {
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
    68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.11,
};
constexpr int kLastMeasuredYear = kFirstMeasuredYear + static_cast<int>(kMeasured.size()) - 1;
constexpr double kPredictionJoinYear = 2050.0;

double EspenakMeeus(double y) {
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    const double t = y - 2000;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + 0.00002373599 * t))));
}

double Measured(double y) {
    const double offset = y - kFirstMeasuredYear;
    const auto index = static_cast<std::size_t>(offset);
    if (index + 1 >= kMeasured.size()) {
        return kMeasured.back();
    }
    const double fraction = offset - static_cast<double>(index);
    return kMeasured[index] + (kMeasured[index + 1] - kMeasured[index]) * fraction;
}

double EspenakMeeusPrediction(double y) {
    if (y < kPredictionJoinYear) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + 0.005589 * t);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double Extrapolated(double y) {
    if (y >= kPredictionJoinYear) {
        return EspenakMeeusPrediction(y);
    }
    const double excess = EspenakMeeusPrediction(kLastMeasuredYear) - kMeasured.back();
    return EspenakMeeusPrediction(y) - excess * (kPredictionJoinYear - y) / (kPredictionJoinYear - kLastMeasuredYear);
}

}  // namespace

double DeltaTSeconds(double decimalYear) {
    if (decimalYear < kFirstMeasuredYear) {
        return EspenakMeeus(decimalYear);
    }
    if (decimalYear < kLastMeasuredYear) {
        return Measured(decimalYear);
    }
    return Extrapolated(decimalYear);
}

}  // namespace qiming::calendar
