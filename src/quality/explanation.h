#pragma once
// One plain sentence that tells parents what a given name means, read in two seconds:
// "幽兰：幽静处的兰花，喻品格高洁；出自屈原《离骚》“结幽兰而延伫”。"
#include <span>
#include <string>

#include "core/hanzi.h"
#include "quality/corpus_sources.h"
#include "quality/name_words.h"

namespace qiming::quality {

// The sense of the word the characters make when it is a curated good word, else each
// character with the first clause of its gloss; then the classical source, when it counts.
// UTF-8; empty for an empty given name.
std::string ExplainGivenName(std::span<const core::Hanzi> given, const PairWord& pair, const PoemSource* source);

// "屈原《离骚》", or "《诗经·关雎》" for a poem without a known poet (UTF-8).
std::string PoemReference(const PoemSource& source);

}  // namespace qiming::quality
