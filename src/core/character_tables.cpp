#include "core/character_tables.h"

#include <algorithm>
#include <string>

#include "core/text.h"

namespace qiming::core {

namespace {
// The element of each list, in the lookup order of data::kElementListText.
constexpr std::array<std::string_view, data::kElementListCount> kElementNamesUtf8 = {"土", "木", "火", "水", "金"};
}  // namespace

const std::array<ElementList, data::kElementListCount>& ElementLists() {
    static const auto lists = [] {
        static std::array<std::string, data::kElementListCount> names;
        std::array<ElementList, data::kElementListCount> result{};
        for (int i = 0; i < data::kElementListCount; ++i) {
            names[i] = Utf8ToGbk(kElementNamesUtf8[i]);
            result[i] = {names[i], data::kElementListText[i]};
        }
        return result;
    }();
    return lists;
}

const std::array<StrokeList, data::kStrokeListTotal>& StrokeLists() {
    static const auto lists = [] {
        std::array<StrokeList, data::kStrokeListTotal> result{};
        for (int i = 0; i < data::kStrokeListTotal; ++i)
            result[i] = {data::kStrokeListCount[i], data::kStrokeListText[i]};
        return result;
    }();
    return lists;
}

std::string_view MaleNamePool() { return data::kMaleNamePoolText; }
std::string_view FemaleNamePool() { return data::kFemaleNamePoolText; }

std::string_view PetNamePool() {
    static const std::string pool = std::string(MaleNamePool()) + std::string(FemaleNamePool());
    return pool;
}

int SimplifiedStrokeTableEntry(int k) {
    return (k >= 1 && k <= data::kGb2312Positions) ? data::kSimplifiedStrokeValues[k - 1] : 0;
}

std::string_view PinyinTableEntry(int k) {
    return (k >= 1 && k <= data::kGb2312Positions) ? data::kPinyinValues[k - 1] : std::string_view{};
}

int KangxiStrokesOfCode(unsigned code) {
    const auto* begin = data::kKangxiStrokeEntries;
    const auto* end = begin + data::kKangxiStrokeEntryCount;
    const auto* it =
        std::lower_bound(begin, end, code, [](const data::KangxiStrokeEntry& e, unsigned c) { return e.code < c; });
    return (it != end && it->code == code) ? it->strokes : 0;
}

}  // namespace qiming::core
