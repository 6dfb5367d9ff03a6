#include "quality/sources.h"

#include <algorithm>

namespace qiming::quality {

namespace {

std::uint32_t PairCode(std::uint16_t first, std::uint16_t second) {
    return static_cast<std::uint32_t>(first) << 16 | second;
}

// Words of lines about death, grief, parting or sex, and of the titles of elegies and
// farewells (UTF-8).
constexpr std::string_view kSombreLineWords[] = {
    "死", "亡", "丧",   "葬",   "坟",   "墓", "冢",   "殁", "逝", "哭", "泣", "泪", "涕",   "悲",  "哀", "伤",
    "愁", "恨", "怨",   "凄",   "惨",   "魂", "鬼",   "孤", "寡", "病", "衰", "残", "枯",   "肠",  "苦", "别",
    "断", "老", "白发", "憔悴", "寂寞", "凋", "零落", "淫", "娼", "妓", "衾", "枕", "云雨", "销魂"};
constexpr std::string_view kSombreTitleWords[] = {"悼", "哭", "挽", "祭", "吊", "哀", "伤", "别", "送", "怨", "殇"};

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

bool IsSombreLine(std::string_view line, std::string_view title) {
    const auto holdsAny = [](std::string_view text, const auto& words) {
        return std::any_of(std::begin(words), std::end(words),
                           [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
    };
    return holdsAny(line, kSombreLineWords) || holdsAny(title, kSombreTitleWords);
}

bool SourceCounts(const SourceHit& hit, PairKind kind) {
    if (hit.source == nullptr || !hit.adjacent || kind == PairKind::Bad || kind == PairKind::Thing)
        return false;
    if (!hit.bestKnown && kind == PairKind::None)
        return false;
    return !IsSombreLine(hit.source->line, hit.source->title);
}

int SourceScore(const SourceHit& hit, PairKind kind) {
    if (!SourceCounts(hit, kind))
        return 0;
    return hit.bestKnown ? 100 : kCorpusSourceScore;
}

}  // namespace qiming::quality
