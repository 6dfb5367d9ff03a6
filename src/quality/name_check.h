#pragma once
// The quality check of one full name: meaning of the given characters, sound, homophones,
// popularity and rare characters, with a 0-100 quality figure and the warnings behind it.
#include <string>
#include <string_view>
#include <vector>

#include "quality/homophones.h"
#include "quality/name_reading.h"
#include "quality/sources.h"

namespace qiming::quality {

enum class WarningKind { Homophone, Meaning, Sound, Popular, Rare };
std::string_view WarningKindName(WarningKind kind);  // "homophone", "meaning", ...

struct Warning {
    WarningKind kind = WarningKind::Sound;
    std::string text;       // UTF-8, for parents
    std::string word;       // the word a homophone sounds like (UTF-8); empty otherwise
    bool excludes = false;  // leaves the name out of proposals unless flagged names are shown
};

struct CharacterMeaning {
    std::string character;               // UTF-8
    std::string_view gloss;              // UTF-8; empty when unknown
    std::vector<std::string_view> tags;  // negative category, masculine/feminine, rare, many-strokes, misread
};

// The figures the quality is made of, each 0-100.
struct QualityParts {
    int meaning = 0;       // mean of CharacterMeaningScore over the given characters; for two
                           // characters moved by the word they make (PairMeaning)
    int sound = 0;         // JudgeSound
    int uniqueness = 100;  // 100, or kPopularUniqueness for a listed popular given name
    int homophonePenalty = 0;
};
inline constexpr int kPopularUniqueness = 40;
inline constexpr int kStrongHomophonePenalty = 60;
inline constexpr int kWeakHomophonePenalty = 25;

struct NameQuality {
    std::string reading;                     // "wang2 wei2"
    std::string tones;                       // "平平"
    std::vector<CharacterMeaning> meanings;  // the given characters
    std::vector<Warning> warnings;
    QualityParts parts;
    int quality = 0;
    bool flagged = false;                // a warning excludes the name
    const PoemSource* source = nullptr;  // for a given name of two characters from one line
};

NameQuality CheckName(const core::Name& name, const HomophoneIndex& index = HomophoneIndex::Shipped());

// 0 for a negative or unknown character; 100 for a glossed common one that names often use,
// less for a rare, hard or often misread character or one names seldom use (NameGradeCost).
int CharacterMeaningScore(const CharacterInfo* info);

// The strongest homophone penalty of the hits.
int HomophonePenaltyOf(const std::vector<HomophoneHit>& hits);

// quality = (4 meaning + 3 sound + uniqueness) / 8 - homophone penalty, within 0-100.
int QualityOf(const QualityParts& parts);

}  // namespace qiming::quality
