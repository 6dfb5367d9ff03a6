#pragma once
// The era a given name carries (时代感): whether parents in 2026 hear it as a name of today's
// children, a steady classic or a name of their grandparents' generation. From the usage of
// each character over the birth cohorts since 1930 and, for the common names of every decade,
// the decade the whole name peaked.
#include <optional>
#include <span>
#include <string>

#include "core/hanzi.h"
#include "quality/tags.h"
#include "quality/usage.h"

namespace qiming::quality {

inline constexpr int kUnknownModern = 50;  // a character the figures do not hold
inline constexpr int kRisingModern = 60;
inline constexpr int kDatedModern = 25;

struct NameEra {
    int modern = kUnknownModern;    // 0 (typical of people born before 1970) ... 100 (new and rising)
    Trend trend = Trend::Steady;    // rising, steady or dated, from `modern`
    std::optional<int> peakDecade;  // the decade the whole name peaked, for the top-100 names
    std::string text;               // UTF-8, one short sentence for parents
};

// The modern figure of one character (kUnknownModern when the figures do not hold it).
int CharacterModern(core::Hanzi character);

// The modern figure of a given name from its characters' figures and the whole name's peak
// decade: half the mean, half the lowest (one dated character dates the name), and no more
// than the peak decade allows (1950s 0 ... 2000s 75). Used by the search as it is.
int GivenNameModern(std::span<const int> characterModern, std::optional<int> peakDecade);

// The era of a given name of one or two characters for a baby of `sex` (Either: any).
NameEra EraOf(std::span<const core::Hanzi> given, SexLean sex);

}  // namespace qiming::quality
