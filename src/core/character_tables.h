#pragma once
// The constant character tables of the numerology: element lists, numerology
// stroke lists, simplified stroke counts, name pools, pinyin readings and Kangxi
// stroke counts. All texts are GBK; every list is its characters one after another.
#include <array>
#include <span>
#include <string_view>

#include "core/element.h"
#include "core/hanzi.h"

namespace qiming::core {

namespace data {
inline constexpr int kElementListCount = 5;
inline constexpr int kStrokeListTotal = 32;
inline constexpr int kGb2312Positions = 6768;

struct KangxiStrokeEntry {
    unsigned short code;  // GBK code, lead byte in the high half
    unsigned char strokes;
};

extern const char* const kElementListText[kElementListCount];
extern const int kStrokeListCount[kStrokeListTotal];
extern const char* const kStrokeListText[kStrokeListTotal];
extern const char kMaleNamePoolText[];
extern const char kFemaleNamePoolText[];
extern const unsigned char kSimplifiedStrokeValues[kGb2312Positions];
extern const char* const kPinyinValues[kGb2312Positions];
extern const int kKangxiStrokeEntryCount;
extern const KangxiStrokeEntry kKangxiStrokeEntries[];
}  // namespace data

// One list of a lookup table: its value (an element or a stroke count) and its characters.
struct ElementList {
    Element element = Element::None;
    std::string_view characters;  // GBK
};
struct StrokeList {
    int strokes;
    std::string_view characters;  // GBK
};

// The five element lists in lookup order 土, 木, 火, 水, 金 (the last list holding a character wins).
const std::array<ElementList, data::kElementListCount>& ElementLists();
// The 32 numerology stroke lists in ascending order of their count (1 to 30, 32, 33).
const std::array<StrokeList, data::kStrokeListTotal>& StrokeLists();

// The name pools, each character once, in the tables' order.
std::span<const Hanzi> MaleNamePool();
std::span<const Hanzi> FemaleNamePool();
// The boys' pool immediately followed by the girls' pool.
std::span<const Hanzi> PetNamePool();

// Entry k (1-based) of the simplified stroke table: k = (L - 0xB0) * 94 + (T - 0xA1) + 1.
int SimplifiedStrokeTableEntry(int k);
// First pinyin reading (lowercase, no tones, ü as v) of GB2312 entry k; empty when unknown.
std::string_view PinyinTableEntry(int k);
// Kangxi stroke count of a GBK character code (lead byte << 8 | trail byte); 0 when unknown.
int KangxiStrokesOfCode(unsigned code);

}  // namespace qiming::core
