#include "quality/sources.h"

#include <algorithm>

namespace qiming::quality {

namespace {

std::uint32_t PairCode(std::uint16_t first, std::uint16_t second) {
    return static_cast<std::uint32_t>(first) << 16 | second;
}

IndexedSourcePair Indexed(std::uint32_t pair, const SourceHit& hit) {
    return {static_cast<std::uint16_t>(pair >> 16), static_cast<std::uint16_t>(pair & 0xFFFF), hit};
}

SourceHit CompiledHit(const generated::SourcePairRow& row) {
    return {&generated::kSourceLines[row.line], row.adjacent, true};
}

}  // namespace

SourceHit FindSource(core::Hanzi first, core::Hanzi second) {
    if (first.Empty() || second.Empty())
        return {};
    const std::uint32_t pair = PairCode(first.Code(), second.Code());
    const generated::SourcePairRow* begin = generated::kSourcePairs;
    const generated::SourcePairRow* end = begin + generated::kSourcePairCount;
    const auto it = std::lower_bound(begin, end, pair,
                                     [](const generated::SourcePairRow& row, std::uint32_t p) { return row.pair < p; });
    if (it != end && it->pair == pair)
        return CompiledHit(*it);
    const auto corpus = CorpusSources();
    return corpus ? corpus->Find(pair) : SourceHit{};
}

// The two sorted indexes walked side by side; a pair both hold is the compiled-in one's.
void ForEachSourcePair(const std::function<void(const IndexedSourcePair&)>& visit) {
    const generated::SourcePairRow* compiled = generated::kSourcePairs;
    const generated::SourcePairRow* const compiledEnd = compiled + generated::kSourcePairCount;
    if (const auto corpus = CorpusSources()) {
        corpus->ForEach([&](std::uint32_t pair, const SourceHit& hit) {
            for (; compiled != compiledEnd && compiled->pair < pair; ++compiled)
                visit(Indexed(compiled->pair, CompiledHit(*compiled)));
            if (compiled == compiledEnd || compiled->pair != pair)
                visit(Indexed(pair, hit));
        });
    }
    for (; compiled != compiledEnd; ++compiled)
        visit(Indexed(compiled->pair, CompiledHit(*compiled)));
}

int SourceScore(const SourceHit& hit) {
    if (hit.source == nullptr)
        return 0;
    if (hit.bestKnown)
        return hit.adjacent ? 100 : kLooseSourceScore;
    return hit.adjacent ? kCorpusSourceScore : kLooseCorpusSourceScore;
}

}  // namespace qiming::quality
