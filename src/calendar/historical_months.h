#pragma once
// Months of the calendar as it was issued before 1929, where it differs from
// the months computed by today's rules.

#include "calendar/lunar_months.h"

#include <vector>

namespace qiming::calendar {

// The months of one sui year with the historical first days put in place.
std::vector<LunarMonth> ApplyHistoricalMonths(std::vector<LunarMonth> months);

}  // namespace qiming::calendar
