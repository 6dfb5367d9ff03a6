#include "calendar/calendar_tables.h"

#include "calendar/generated/calendar_table_data.h"

namespace qiming::calendar {

const std::array<CivilSeconds, kSolarTermCount>* PrecomputedSolarTerms(int year) {
    const auto row = static_cast<std::size_t>(year - kFirstSolarTermYear);
    if (year < kFirstSolarTermYear || row >= tables::kSolarTermRows.size()) {
        return nullptr;
    }
    return &tables::kSolarTermRows[row];
}

std::span<const LunarMonth> PrecomputedMonths(int suiYear) {
    const auto index = static_cast<std::size_t>(suiYear - kFirstSuiYear);
    if (suiYear < kFirstSuiYear || index + 1 >= tables::kSuiYearStarts.size()) {
        return {};
    }
    const auto first = static_cast<std::size_t>(tables::kSuiYearStarts[index]);
    const auto end = static_cast<std::size_t>(tables::kSuiYearStarts[index + 1]);
    return tables::kMonths.subspan(first, end - first);
}

}  // namespace qiming::calendar
