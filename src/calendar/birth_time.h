#pragma once
// From the clock reading of a birth to the moment its pillars use: the clock
// reading, Beijing standard time (China's summer time of 1986-1991 removed),
// local mean time at the birthplace's longitude and true solar time.

#include "calendar/calendar_facility.h"
#include "calendar/civil_time.h"

#include <optional>
#include <string>

namespace qiming::calendar {

// Beijing standard time is the mean solar time of this meridian.
inline constexpr double kStandardMeridianDegrees = 120.0;

struct BirthPlace {
    std::string name;        // UTF-8; empty for a typed longitude
    double longitude = 0.0;  // degrees east
};

struct BirthTimeOptions {
    bool summerTimeCorrection = true;  // read 1986-1991 summer readings as summer time
    bool trueSolarTime = true;         // use true solar time when a place is given
    ZiHourRule zi = ZiHourRule::kEarly;
};

struct BirthTimeInput {
    CivilDateTime clock;  // as written on the birth record
    std::optional<BirthPlace> place;
    BirthTimeOptions options;
};

struct BirthTimeSteps {
    CivilDateTime clock;
    bool summerTime = false;    // the clock reading was summer time (one hour ahead)
    CivilDateTime standard;     // Beijing standard time, UTC+8: the instant
    bool solarApplied = false;  // a place is given and true solar time is on
    int longitudeSeconds = 0;   // local mean time less standard time
    CivilDateTime localMean;
    int equationSeconds = 0;  // true solar time less local mean time
    CivilDateTime solar;      // the reading the day and hour pillars use
};

// The steps of a valid clock reading; without a place (or with true solar time
// off) local mean and true solar time equal standard time.
BirthTimeSteps ResolveBirthTime(const BirthTimeInput& input);

// The four pillars of the resolved birth under the 子 hour rule.
FourPillars BirthPillarsOf(const BirthTimeSteps& steps, ZiHourRule zi);

}  // namespace qiming::calendar
