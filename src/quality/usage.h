#pragma once
// How China names its children: per given-name character the share of people born 1990-2008
// who bear it, its trend over the birth cohorts since 1930, its sex lean and how positive its
// meaning was rated; per common whole given name the decade it peaked. Figures derived from
// the ChineseNames database (data/name-usage/, tools/quality/generate_usage.py).
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hanzi.h"
#include "quality/tags.h"

namespace qiming::quality {

enum class Trend : std::uint8_t { Rising, Steady, Dated };
std::string_view TrendName(Trend trend);  // "rising", "steady", "dated"

struct CharacterUsage {
    int share = 0;   // parts per million of name characters, the larger of the 1990s and 2000-2008
    int era = 0;     // mean birth year of the bearers
    int modern = 0;  // 0 (typical of people born before 1970) to 100 (new and rising)
    Trend trend = Trend::Steady;
    int lean = 0;     // -1000 only women bear it ... 1000 only men
    int valence = 0;  // rated meaning: 100 strongly negative, 300 neutral, 500 strongly positive
};

// nullptr for a character the figures do not hold (few people born 1930-2008 bear it).
const CharacterUsage* UsageOf(core::Hanzi character);

// The birth decade (1950 ... 2000) in which the given name had the most bearers of the sex
// (of either sex when the lists hold it for the other sex only), for the names of the national
// top-100 lists of each decade; nullopt for any other name. `second` is the empty Hanzi for a
// one-character given name.
std::optional<int> PeakDecadeOf(core::Hanzi first, core::Hanzi second, SexLean sex = SexLean::Either);

// Every given name the top-100 lists hold, each once: first and second character (the empty
// Hanzi for a one-character name).
std::vector<std::pair<core::Hanzi, core::Hanzi>> PeakNames();

// The sex lean of a character as a name character: Masculine or Feminine when at least
// kClearLean of the bearers' lean points one way, else Either.
inline constexpr int kClearLean = 500;
SexLean LeanOf(const CharacterUsage& usage);

}  // namespace qiming::quality
