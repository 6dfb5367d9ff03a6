#pragma once
// China's summer time (夏令时) of 1986-1991: clocks ran one hour ahead of
// Beijing standard time between a Sunday in spring and a Sunday in September.

#include "calendar/civil_time.h"

#include <optional>

namespace qiming::calendar {

struct SummerTimePeriod {
    // First clock reading of summer time: 03:00 on the starting Sunday (the
    // clocks jumped from 02:00 standard time to 03:00).
    CivilDateTime firstSummerReading;
    // First clock reading after it: 02:00 summer time on the ending Sunday,
    // when the clocks went back to 01:00 standard time.
    CivilDateTime endReading;
};

// The period of a year; none outside 1986..1991.
std::optional<SummerTimePeriod> ChinaSummerTimePeriod(int year);

// Whether a clock reading falls in summer time. The skipped hour 02:00-02:59 of
// the starting Sunday counts as summer time (the clock was already set ahead),
// and the repeated hour 01:00-01:59 of the ending Sunday is read as its first
// pass, still summer time.
bool IsChinaSummerTimeReading(const CivilDateTime& clock);

}  // namespace qiming::calendar
