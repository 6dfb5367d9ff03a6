#pragma once
// Classical sources of given names: for an ordered pair of name characters found in one
// clause of a line of 诗经, 楚辞, 唐诗三百首 or 宋词三百首 (best-known first, compiled in),
// that line; else the line the whole corpus's index holds (corpus_sources.h), when the
// program has one.
#include <cstdint>
#include <functional>
#include "core/hanzi.h"
#include "quality/corpus_sources.h"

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

// The source part of a rank: 100 for a pair side by side in a line of the best-known
// collections, kLooseSourceScore for a pair further apart there; less for a line found only
// in the rest of the corpus, where almost every pair of name characters meets somewhere and
// side by side often means across two words; 0 without a source.
inline constexpr int kLooseSourceScore = 60;
inline constexpr int kCorpusSourceScore = 50;
inline constexpr int kLooseCorpusSourceScore = 30;
int SourceScore(const SourceHit& hit);

}  // namespace qiming::quality
