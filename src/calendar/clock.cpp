#include "calendar/clock.h"

#include <chrono>

namespace qiming::calendar {

CivilDateTime SystemClock::Now() const {
    constexpr CivilSeconds kZoneOffsetSeconds = 8 * 3600;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    return CivilDateTimeOf(seconds + kZoneOffsetSeconds);
}

}  // namespace qiming::calendar
