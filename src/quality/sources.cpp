#include "quality/sources.h"

#include <algorithm>

namespace qiming::quality {

std::uint16_t GbkCode(std::string_view gbkCharacter) {
    if (gbkCharacter.size() != 2)
        return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(gbkCharacter[0]) << 8 |
                                      static_cast<unsigned char>(gbkCharacter[1]));
}

SourceHit FindSource(std::uint16_t first, std::uint16_t second) {
    if (first == 0 || second == 0)
        return {};
    const std::uint32_t pair = static_cast<std::uint32_t>(first) << 16 | second;
    const generated::SourcePairRow* begin = generated::kSourcePairs;
    const generated::SourcePairRow* end = begin + generated::kSourcePairCount;
    const auto it = std::lower_bound(begin, end, pair,
                                     [](const generated::SourcePairRow& row, std::uint32_t p) { return row.pair < p; });
    if (it == end || it->pair != pair)
        return {};
    return {&generated::kSourceLines[it->line], it->adjacent};
}

std::vector<IndexedSourcePair> AllSourcePairs() {
    std::vector<IndexedSourcePair> pairs;
    pairs.reserve(generated::kSourcePairCount);
    for (std::size_t i = 0; i < generated::kSourcePairCount; ++i) {
        const generated::SourcePairRow& row = generated::kSourcePairs[i];
        pairs.push_back({static_cast<std::uint16_t>(row.pair >> 16), static_cast<std::uint16_t>(row.pair & 0xFFFF),
                         {&generated::kSourceLines[row.line], row.adjacent}});
    }
    return pairs;
}

int SourceScore(const SourceHit& hit) {
    return hit.source == nullptr ? 0 : hit.adjacent ? 100 : kLooseSourceScore;
}

SourceHit FindSource(std::string_view gbkFirst, std::string_view gbkSecond) {
    return FindSource(GbkCode(gbkFirst), GbkCode(gbkSecond));
}

}  // namespace qiming::quality
