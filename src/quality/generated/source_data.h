#pragma once
// The rows of the generated classical-source index (tools/quality/generate_sources.py).
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace qiming::quality::generated {

struct SourceLineRow {
    const char* line;     // UTF-8, the sentence of the poem
    const char* title;
    const char* poet;
    const char* dynasty;
};

struct SourcePairRow {
    std::uint32_t pair;   // GBK code of the first character << 16 | GBK code of the second
    std::uint32_t line;   // index into kSourceLines
    bool adjacent;        // the two characters stand side by side in the line
};

extern const SourceLineRow kSourceLines[];
extern const SourcePairRow kSourcePairs[];  // ascending by pair
extern const std::size_t kSourcePairCount;

}  // namespace qiming::quality::generated
