#pragma once
// The birth date and hour as the main window's lists give them, and their
// reading as a moment. Texts are UTF-8 (digits in practice).

#include "calendar/civil_time.h"

#include <optional>
#include <string>

namespace qiming::report {

struct BirthFields {
    std::string year;    // "2014"
    std::string month;   // "03"
    std::string day;     // "08"
    std::string hour;    // "08"
    std::string minute;  // "30"
};

// The moment the fields spell (blanks ignored); empty when they do not form a real date
// and time inside the calendar's range (calendar::IsCoveredMoment). Every analysis refuses
// such fields with calendar::kUncoveredMomentMessage instead of reading them.
std::optional<calendar::CivilDateTime> BirthMomentOf(const BirthFields& fields);

}  // namespace qiming::report
