#pragma once
// The birth date and hour as the main window's lists give them, the birthplace
// and chart settings beside them, and their reading as a moment. Texts are UTF-8
// (digits in practice).

#include "calendar/birth_time.h"
#include "calendar/civil_time.h"

#include <optional>
#include <string>

namespace qiming::report {

struct BirthFields {
    std::string year;                             // "2014"
    std::string month;                            // "03"
    std::string day;                              // "08"
    std::string hour;                             // "08"
    std::string minute;                           // "30"
    std::optional<calendar::BirthPlace> place{};  // 出生地; none: Beijing standard time
    calendar::BirthTimeOptions chart{};           // 排盘设置
};

// The moment the fields spell (blanks ignored); empty when they do not form a real date
// and time inside the calendar's range (calendar::IsCoveredMoment). Every analysis refuses
// such fields with calendar::kUncoveredMomentMessage instead of reading them.
std::optional<calendar::CivilDateTime> BirthMomentOf(const BirthFields& fields);

// The moment read through the chart settings (summer time, true solar time at
// the place); empty when the fields form no moment.
std::optional<calendar::BirthTimeSteps> BirthStepsOf(const BirthFields& fields);

// Whether the reading differs from the clock: summer time removed or solar time used.
bool IsCorrected(const calendar::BirthTimeSteps& steps);

// The four pillars of the corrected moment under the settings' 子 hour rule;
// empty pillars when the fields form no moment.
calendar::FourPillars BirthPillarsOf(const BirthFields& fields);

}  // namespace qiming::report
