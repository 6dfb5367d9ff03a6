#include "clocktool/solar_term_rows.h"

#include "calendar/calendar_facility.h"
#include "calendar/solar_terms.h"
#include "clocktool/date_time_text.h"

namespace qiming::clocktool {

std::vector<std::string> SolarTermRows(int year) {
    std::vector<std::string> rows;
    rows.reserve(calendar::kSolarTermCount);
    for (int k = 1; k <= calendar::kSolarTermCount; ++k) {
        rows.push_back(calendar::SolarTermName(k) + ":" + DateTimeText(calendar::SolarTermMoment(year, k)));
    }
    return rows;
}

}  // namespace qiming::clocktool
