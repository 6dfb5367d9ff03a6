#include "core/character_tables.h"

#include <algorithm>
#include <vector>

namespace qiming::core {

namespace {

// The element of each list, in the lookup order of data::kElementListText.
constexpr std::array<Element, data::kElementListCount> kListElements = {Element::Earth, Element::Wood, Element::Fire,
                                                                        Element::Water, Element::Metal};

// A pool of the tables as characters; the tables hold Chinese characters only.
std::vector<Hanzi> PoolOf(std::string_view gbk) { return HanziOfGbk(gbk).value(); }

}  // namespace

const std::array<ElementList, data::kElementListCount>& ElementLists() {
    static const auto lists = [] {
        std::array<ElementList, data::kElementListCount> result{};
        for (int i = 0; i < data::kElementListCount; ++i)
            result[i] = {kListElements[i], data::kElementListText[i]};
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

std::span<const Hanzi> MaleNamePool() {
    static const std::vector<Hanzi> pool = PoolOf(data::kMaleNamePoolText);
    return pool;
}

std::span<const Hanzi> FemaleNamePool() {
    static const std::vector<Hanzi> pool = PoolOf(data::kFemaleNamePoolText);
    return pool;
}

std::span<const Hanzi> PetNamePool() {
    static const std::vector<Hanzi> pool = [] {
        std::vector<Hanzi> both(MaleNamePool().begin(), MaleNamePool().end());
        both.insert(both.end(), FemaleNamePool().begin(), FemaleNamePool().end());
        return both;
    }();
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
