#pragma once
// The world clocks of the time page: Beijing (UTC+8) and the true local times of
// London, Seattle and New York, daylight saving included.
#include <QString>

#include <array>

#include "calendar/civil_time.h"

namespace qiming::ui {

inline constexpr int kWorldClockCount = 4;

// The value texts (date-time text + " " + weekday) for the Beijing moment `now`,
// in the order Beijing, London, Seattle, New York.
std::array<QString, kWorldClockCount> WorldClockTexts(const calendar::CivilDateTime& now);

}  // namespace qiming::ui
