#pragma once
// The rows of the generated name-quality tables (tools/quality/generate.py). Readings are
// pinyin letters with a tone digit (5 = neutral, ü as v); every text is UTF-8.
#include <cstddef>
#include <cstdint>

#include "quality/tags.h"

namespace qiming::quality::generated {

struct CharacterRow {
    std::uint16_t gbk;            // GBK code, first byte high
    const char* givenReading;     // the reading a given name uses
    const char* familyReading;    // the reading as a single family name
    const char* gloss;
    char sex;                     // 'm', 'f' or 'n'
    Negative negative;
    const char* negativeReason;
    const char* note;
    std::uint8_t commonness;      // 1, 2: GB2312 level; 3: GBK only
    std::uint8_t strokes;         // Unihan total strokes of the simplified form
    bool misread;                 // a polyphone or a character often read wrongly
};

struct WordRow {
    const char* word;
    const char* reading;          // syllables separated by one blank
    WordCategory category;
    const char* reason;
};

struct PopularRow {
    const char* givenName;
    char sex;
    const char* year;             // a year, or "all" for the whole population
    int rank;                     // 0 when the list gives no rank
    const char* source;
};

extern const CharacterRow kCharacters[];
extern const std::size_t kCharacterCount;
extern const WordRow kWords[];
extern const std::size_t kWordCount;
extern const PopularRow kPopular[];
extern const std::size_t kPopularCount;

}  // namespace qiming::quality::generated
