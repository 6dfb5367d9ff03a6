#include "historical_months.h"

namespace qiming::calendar {

std::vector<LunarMonth> ApplyHistoricalMonths(std::vector<LunarMonth> months) {
    return months;
}

}  // namespace qiming::calendar
