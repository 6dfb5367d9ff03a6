#pragma once
// The quality check of one full name: meaning of the given characters, sound, homophones,
// popularity and rare characters, with a 0-100 quality figure and the warnings behind it.
#include <string>
#include <string_view>
#include <vector>

#include "quality/homophones.h"
#include "quality/name_era.h"
#include "quality/name_reading.h"
#include "quality/sources.h"

namespace qiming::quality {

enum class WarningKind { Homophone, Meaning, Sound, Popular, Rare, Famous, Era };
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
    bool flagged = false;  // a warning excludes the name
    // The line of a poem in which the two given characters stand side by side as one word, in
    // a line not about death, grief, parting or sex; nullptr when there is none or the word
    // the pair makes is bad or names a thing.
    const PoemSource* source = nullptr;
    std::string explanation;  // one sentence: the sense of the name and its source (UTF-8)
    NameEra era;              // 时代感 of the given name
};

// `sex`: the baby's, when known; the era then reads the name's peak among people of that sex.
NameQuality CheckName(const core::Name& name, const HomophoneIndex& index = HomophoneIndex::Shipped(),
                      SexLean sex = SexLean::Either);

// 0 for a negative or unknown character; 100 for a glossed common one that names often use,
// less for a rare, hard or often misread character or one names seldom use (NameGradeCost).
int CharacterMeaningScore(const CharacterInfo* info);

// The strongest homophone penalty of the hits.
int HomophonePenaltyOf(const std::vector<HomophoneHit>& hits);

// quality = (4 meaning + 3 sound + uniqueness) / 8 - homophone penalty, within 0-100.
int QualityOf(const QualityParts& parts);

}  // namespace qiming::quality
