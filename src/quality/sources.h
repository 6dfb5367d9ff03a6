#pragma once
// Classical sources of given names: for an ordered pair of name characters found in one
// clause of a line of 诗经, 楚辞, 唐诗三百首 or 宋词三百首 (best-known first), that line.
#include <cstdint>
#include <vector>
#include <string_view>

#include "quality/generated/source_data.h"

namespace qiming::quality {

using PoemSource = generated::SourceLineRow;

// The GBK code of a two-byte character (first byte high); 0 for any other text.
std::uint16_t GbkCode(std::string_view gbkCharacter);

struct SourceHit {
    const PoemSource* source = nullptr;  // nullptr: no line holds the pair
    bool adjacent = false;               // the characters stand side by side in the line
};

// The source of the given name first + second.
SourceHit FindSource(std::uint16_t first, std::uint16_t second);
SourceHit FindSource(std::string_view gbkFirst, std::string_view gbkSecond);

// Every indexed pair of characters (GBK codes) with its source, for searches that
// look up many pairs at once.
struct IndexedSourcePair {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    SourceHit hit;
};
std::vector<IndexedSourcePair> AllSourcePairs();

// The source part of a rank: 100 for a pair side by side in its line, kLooseSourceScore for
// a pair further apart, 0 without a source.
inline constexpr int kLooseSourceScore = 60;
int SourceScore(const SourceHit& hit);

}  // namespace qiming::quality
