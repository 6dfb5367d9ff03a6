#pragma once
// The characters parents give their children today, for the best-names search: those with a
// real share among people born 1990-2008, a meaning rated at least neutral and a sex lean
// that fits the baby (or none), each with a gloss as a name character and no negative tag;
// and the characters of the given names the national reports list for newborns since 2018.
#include <vector>

#include "core/hanzi.h"
#include "quality/tags.h"

namespace qiming::quality {

inline constexpr int kPoolShare = 30;        // parts per million among people born 1990-2008
inline constexpr int kNeutralValence = 300;  // the rating scale's middle

// Whether the character may be proposed to parents of a baby of `sex` (Either: any sex).
bool IsTodaysNameCharacter(core::Hanzi character, SexLean sex);

// Every such character, in GBK code order.
std::vector<core::Hanzi> TodaysNameCharacters(SexLean sex);

}  // namespace qiming::quality
