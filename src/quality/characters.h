#pragma once
// What the program knows of a Chinese character as a name character: its readings with
// tones, a gloss, tags, commonness. Texts are UTF-8.
#include <cstdint>
#include <string_view>

#include "core/hanzi.h"
#include "quality/tags.h"

namespace qiming::quality {

// One Mandarin syllable: letters (ü as v) and tone 1-4, 5 for the neutral tone.
struct Syllable {
    std::string_view letters;
    int tone = 5;
    std::uint16_t id = 0;  // the same for the same letters, 1..kSyllableIds-1; 0 when unknown

    std::string_view Initial() const;                        // "zh", "b", ...; empty for y, w and vowel starts
    std::string_view Final() const;                          // the letters after the initial
    bool IsLevel() const { return tone == 1 || tone == 2; }  // 平; tones 3, 4 and neutral are 仄
};
inline constexpr int kSyllableIds = 512;

// "zhang1" → zhang, tone 1. Letters without a digit read as the neutral tone.
Syllable ParseSyllable(std::string_view numbered);

struct CharacterInfo {
    Syllable given;   // the reading a given name uses (乐 lè, 长 cháng)
    Syllable family;  // the reading as a single family name (乐 yuè, 单 shàn)
    std::string_view gloss;
    Negative negative = Negative::None;
    std::string_view negativeReason;
    std::string_view note;
    SexLean lean = SexLean::Either;
    int commonness = 3;  // 1, 2: GB2312 level; 3: GBK only
    int strokes = 0;
    bool misread = false;
    int nameGrade = 2;  // quality::NameGradeOf: 0 (reads as a thing) to 3 (a favourite in names)
};

// The knowledge of one character; nullptr for a character the tables do not hold (and for
// the empty value).
const CharacterInfo* FindCharacter(core::Hanzi c);

// Strokes from which a character counts as hard to write.
inline constexpr int kManyStrokes = 20;

}  // namespace qiming::quality
