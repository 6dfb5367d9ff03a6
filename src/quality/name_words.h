#pragma once
// Word knowledge of given names: what two given characters make together (a word parents
// like, a known given name, an ordinary word that reads as a thing or an act), and how
// readily one character serves in names. Tables from tools/quality/generate_words.py.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hanzi.h"
#include "quality/tags.h"

namespace qiming::quality {

struct PairWord {
    PairKind kind = PairKind::None;
    std::string_view reason;  // UTF-8: why a Good or Bad word is so, what a Thing names; else empty
};

// The word the given characters first + second make.
PairWord FindPairWord(core::Hanzi first, core::Hanzi second);

// Every known pair by the characters' GBK codes, for searches that look up many pairs at once.
struct KnownPairWord {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    PairKind kind = PairKind::None;
};
std::vector<KnownPairWord> AllPairWords();

// The meaning of a two-character given name: the mean meaning of its characters for a good word
// or a known given name, somewhat less for a pair parents are not known to use, less still for
// an ordinary, bad or thing word or a character said twice (`repeated`), within 0-100.
int PairMeaning(int characterMean, PairKind kind, bool repeated);

// Whether the word a pair makes keeps the name out of the proposals: a bad word or a word for
// a thing, place, office or person.
inline bool ExcludesName(PairKind kind) { return kind == PairKind::Bad || kind == PairKind::Thing; }

// The meaning warning a pair gives (UTF-8), empty when none: for a bad word, a word for a thing
// or a frequent ordinary word. `word` is the given name in UTF-8.
std::string PairWarningText(std::string_view word, const PairWord& pair);

// Whether a one-character family name and the first given character together make an
// ordinary word (杨 + 梅 → 杨梅), so that the name reads as that word.
bool FormsFamilyWord(core::Hanzi family, core::Hanzi firstGiven);

// How readily a character serves in given names, 0 (reads as a thing, act or particle) to 3
// (a favourite of today's parents); kUngradedNameGrade for a character outside the name pools.
inline constexpr int kUngradedNameGrade = 2;
int NameGradeOf(core::Hanzi c);

// The meaning points a character of the grade loses.
int NameGradeCost(int grade);

}  // namespace qiming::quality
