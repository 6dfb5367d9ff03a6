#pragma once
// The five elements of the eight characters: the element of each pillar's
// stem and branch, and their counts. Texts are UTF-8.

#include "calendar/calendar_facility.h"

#include <array>
#include <string>

namespace qiming::report {

// 金 木 水 火 土: the order in which elements are counted and listed.
inline constexpr std::array<std::string_view, 5> kElementOrder = {"金", "木", "水", "火", "土"};

// Entry n (1..60) for pair SexagenaryName(n): stem element, ",", branch
// element, "," (1, 甲子: "木,水,"); empty outside 1..60.
std::string PillarElementPairs(int n);

// The entries of the four pillars, year to hour, joined; a pillar that is no
// pair adds nothing.
std::string ElementLineOf(const calendar::FourPillars& pillars);

// Occurrences of each element (in kElementOrder) in an element line.
std::array<int, 5> ElementCountsOf(std::string_view elementLine);

}  // namespace qiming::report
