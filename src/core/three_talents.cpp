#include "core/three_talents.h"

#include "core/text.h"

namespace qiming::core {

namespace {

// 平 costs 2, 凶 costs 29; 吉 and any other text cost nothing.
int VerdictPenalty(std::string_view verdict) {
    static const std::string fair = Utf8ToGbk("平");
    static const std::string bad = Utf8ToGbk("凶");
    if (verdict == fair)
        return 2;
    if (verdict == bad)
        return 29;
    return 0;
}

}  // namespace

void ThreeTalentsTable::Set(std::string_view key, ThreeTalentsRecord record) {
    if (key.size() == 6) {
        Element h = ElementFromText(key.substr(0, 2));
        Element p = ElementFromText(key.substr(2, 2));
        Element e = ElementFromText(key.substr(4, 2));
        if (h != Element::None && p != Element::None && e != Element::None)
            penalties_[Slot(h, p, e)] = static_cast<unsigned char>(VerdictPenalty(record.verdict));
    }
    records_[std::string(key)] = std::move(record);
}

const ThreeTalentsRecord* ThreeTalentsTable::Find(std::string_view key) const {
    auto it = records_.find(std::string(key));
    return it == records_.end() ? nullptr : &it->second;
}

}  // namespace qiming::core
