#include "calendar/birth_time.h"

#include "calendar/china_summer_time.h"
#include "calendar/equation_of_time.h"

#include <cmath>

namespace qiming::calendar {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr double kSecondsPerDegree = 240.0;  // the Earth turns one degree in four minutes

CivilDateTime Shifted(const CivilDateTime& moment, int seconds) {
    return CivilDateTimeOf(CivilSecondsOf(moment) + seconds);
}

}  // namespace

BirthTimeSteps ResolveBirthTime(const BirthTimeInput& input) {
    BirthTimeSteps steps;
    steps.clock = input.clock;
    steps.summerTime = input.options.summerTimeCorrection && IsChinaSummerTimeReading(input.clock);
    steps.standard = Shifted(input.clock, steps.summerTime ? -kSecondsPerHour : 0);
    steps.solarApplied = input.place.has_value() && input.options.trueSolarTime;
    if (steps.solarApplied) {
        steps.longitudeSeconds =
            static_cast<int>(std::lround((input.place->longitude - kStandardMeridianDegrees) * kSecondsPerDegree));
        steps.localMean = Shifted(steps.standard, steps.longitudeSeconds);
        steps.equationSeconds = static_cast<int>(std::lround(EquationOfTimeSeconds(CivilSecondsOf(steps.standard))));
        steps.solar = Shifted(steps.localMean, steps.equationSeconds);
    } else {
        steps.localMean = steps.standard;
        steps.solar = steps.standard;
    }
    return steps;
}

FourPillars BirthPillarsOf(const BirthTimeSteps& steps, ZiHourRule zi) {
    return FourPillarsOf(steps.standard, steps.solar, zi);
}

}  // namespace qiming::calendar
