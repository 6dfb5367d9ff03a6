#pragma once
// Favourable elements (喜用神) by the strength of the day master, after the
// 扶抑 (support-or-restrain) method of the 子平 school: a weak day master wants
// the elements that produce it (印) and its own element (比劫); a strong one
// wants the elements that drain it (食伤, what it produces) and that it spends
// itself on (财, what it controls). Texts are UTF-8.
//
// Scoring, out of the seven characters other than the day stem:
//  - each stem weighs 10 (year, month, hour);
//  - each branch weighs by place: the month branch (月令, the season) 40, the day
//    branch 15, the year and hour branches 10; a branch's weight is shared by its
//    hidden stems (藏干): 60/30/10 for three, 70/30 for two, all for one;
//  - a part supports the day master when its element is the day master's own or
//    the one producing it; every other part drains or restrains it.
// The day master is strong when support reaches half of the total weight.
// 得令: the season's element (the month branch's main element) is the day
// master's own or produces it; 通根: branches hiding the day master's element.

#include "calendar/calendar_facility.h"
#include "core/three_talents.h"

#include <optional>
#include <string>
#include <vector>

namespace qiming::report {

struct DayMasterReading {
    core::Element dayMaster = core::Element::None;
    bool inSeason = false;   // 得令
    int roots = 0;           // branches hiding the day master's element
    int supportPercent = 0;  // support's share of the weight, rounded
    bool strong = false;
    std::vector<core::Element> favourable;    // 喜, the main one first
    std::vector<core::Element> unfavourable;  // 忌
    std::string reason;  // one line, e.g. 日主丙火生于子月，失令，无根，生扶占27%，身弱，喜木火
};

// The reading of four pillars; none when a pillar is not a sexagenary pair.
std::optional<DayMasterReading> ReadDayMaster(const calendar::FourPillars& pillars);

// The elements as one text in the given order, e.g. "木火".
std::string ElementsText(const std::vector<core::Element>& elements);

}  // namespace qiming::report
