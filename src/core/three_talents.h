#pragma once
// The three-talents (三才) verdicts that the score consults, held in memory.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/element.h"

namespace qiming::core {

struct ThreeTalentsRecord {
    std::string heading;      // GBK, shown first in the report
    std::string verdict;      // GBK: 吉, 平 or 凶
    std::string explanation;  // GBK, line breaks as CR LF
};

// Maps a three-element key (heaven, person, earth; GBK) to its record. An empty table
// stands for "no database": every lookup finds nothing.
class ThreeTalentsTable {
public:
    void Set(std::string_view key, ThreeTalentsRecord record);
    // The record of a key, or nullptr.
    const ThreeTalentsRecord* Find(std::string_view key) const;
    // Penalty of the verdict for the three elements: 吉 0, 平 2, 凶 29, anything else 0.
    int PenaltyOf(Element heaven, Element person, Element earth) const {
        return penalties_[Slot(heaven, person, earth)];
    }
    bool empty() const { return records_.empty(); }

private:
    static int Slot(Element h, Element p, Element e) {
        return (static_cast<int>(h) * kElementSlots + static_cast<int>(p)) * kElementSlots + static_cast<int>(e);
    }
    std::unordered_map<std::string, ThreeTalentsRecord> records_;
    std::array<unsigned char, static_cast<std::size_t>(kElementSlots) * kElementSlots * kElementSlots> penalties_{};
};

}  // namespace qiming::core
