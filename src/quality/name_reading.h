#pragma once
// How a full name is read: its characters with their knowledge and the syllable each
// character takes in its place (family-name readings for a single family character).
#include <string>
#include <string_view>
#include <vector>

#include "quality/characters.h"

namespace qiming::quality {

struct NameCharacter {
    std::string gbk;
    const CharacterInfo* info = nullptr;  // nullptr when the tables do not hold it
    Syllable reading;                     // letters empty when unknown
};

struct NameReading {
    std::vector<NameCharacter> characters;
    std::size_t familyLength = 0;  // characters of the family name
    std::vector<Syllable> Syllables() const;
    bool Known() const;  // every character has a reading
};

// Splits a GBK full name as the numerology does (2 → 1+1, 3 → 1+2, 4 → 2+2 characters) and
// reads it; a name of another length is read as a family name of one character.
NameReading ReadName(std::string_view gbkFullName);

// Reading of syllables as pinyin with tone digits, blank-separated ("wang2 wei2").
std::string ReadingText(const std::vector<Syllable>& syllables);

}  // namespace qiming::quality
