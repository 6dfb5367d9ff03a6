#pragma once
// What the chart settings add to the eight characters: the corrected birth
// moment step by step and the favourable elements by the day master's strength.
// The "生辰八字" window and the name report show these lines after their own
// text; the rankings read the favourable elements. Texts are UTF-8.

#include "core/three_talents.h"
#include "report/birth_moment.h"
#include "report/day_master_strength.h"

#include <optional>
#include <string>
#include <vector>

namespace qiming::report {

// The day master reading of the corrected birth; none when the fields give no pillars.
std::optional<DayMasterReading> DayMasterOf(const BirthFields& fields);

// The baby's favourable elements (喜用神) by the day master's strength, the main
// one first; none when the fields give no pillars. Every ranking calls this.
std::vector<core::Element> FavourableElementsOf(const BirthFields& fields);

// Clock time, standard time, local mean and true solar time, the 子 hour rule,
// the method and the day master's reason, one text per line; none when the
// fields form no moment.
std::vector<std::string> BirthReasoningLines(const BirthFields& fields);

// A moment as "1988年7月1日10时30分" (seconds only when not zero).
std::string MomentText(const calendar::CivilDateTime& moment);

}  // namespace qiming::report
