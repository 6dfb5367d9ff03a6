#pragma once
// Classical sources of given names: for an ordered pair of name characters found in one
// clause of a line of 诗经, 楚辞, 唐诗三百首 or 宋词三百首 (best-known first, compiled in),
// that line; else the line the whole corpus's index holds (corpus_sources.h), when the
// program has one.
#include <cstdint>
#include <functional>
#include "core/hanzi.h"
#include "quality/corpus_sources.h"
#include "quality/tags.h"

namespace qiming::quality {

// The source of the given name first + second (none when either is the empty value).
SourceHit FindSource(core::Hanzi first, core::Hanzi second);

// Every indexed pair of characters (GBK codes) with its source, each pair once with the hit
// FindSource gives, for searches that look up many pairs at once.
struct IndexedSourcePair {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    SourceHit hit;
};
void ForEachSourcePair(const std::function<void(const IndexedSourcePair&)>& visit);

// Whether a line (or the poem's title) is about death, grief, parting or sex: no name is
// taken from it. `line` and `title` are UTF-8.
bool IsSombreLine(std::string_view line, std::string_view title);

// Whether a source counts for a name: the two characters stand side by side as one word of
// the line (the compiled-in index tells words apart; in the rest of the corpus the pair must
// also be a known word), the word is neither bad nor a word for a thing, and the line is not
// sombre.
bool SourceCounts(const SourceHit& hit, PairKind kind);

// The source part of a rank: 100 for a source that counts in the best-known collections,
// kCorpusSourceScore for one found only in the rest of the corpus, where almost every pair of
// name characters meets somewhere; 0 when none counts.
inline constexpr int kCorpusSourceScore = 50;
int SourceScore(const SourceHit& hit, PairKind kind);

}  // namespace qiming::quality
