#pragma once
// Word knowledge of given names: what two given characters make together (a word parents
// like, a known given name, an ordinary word that reads as a thing or an act), and how
// readily one character serves in names. Tables from tools/quality/generate_words.py.
#include <cstdint>
#include <string>
#include <string_view>

#include "quality/tags.h"

namespace qiming::quality {

struct PairWord {
    PairKind kind = PairKind::None;
    std::string_view reason;  // UTF-8; the curated reason of a Good or Bad word, else empty
};

// The word the given characters first + second (GBK codes) make.
PairWord FindPairWord(std::uint16_t first, std::uint16_t second);

// The meaning of a two-character given name: the mean meaning of its characters moved up for
// a good word or known given name, down for an ordinary or bad word, within 0-100.
int PairMeaning(int characterMean, PairKind kind);

// The meaning warning a pair gives (UTF-8), empty when none: for a bad or frequent ordinary
// word. `word` is the given name in UTF-8.
std::string PairWarningText(std::string_view word, const PairWord& pair);

// How readily a character serves in given names, 0 (reads as a thing, act or particle) to 3
// (a favourite of today's parents); kUngradedNameGrade for a character outside the name pools.
inline constexpr int kUngradedNameGrade = 2;
int NameGradeOf(std::uint16_t code);

// The meaning points a character of the grade loses.
int NameGradeCost(int grade);

}  // namespace qiming::quality
