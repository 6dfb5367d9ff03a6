#pragma once
// How a full name is read: its characters with their knowledge and the syllable each
// character takes in its place (family-name readings for a single family character).
#include <string>
#include <vector>

#include "core/name.h"
#include "quality/characters.h"

namespace qiming::quality {

struct NameCharacter {
    core::Hanzi character;
    const CharacterInfo* info = nullptr;  // nullptr when the tables do not hold it
    Syllable reading;                     // letters empty when unknown
};

struct NameReading {
    std::vector<NameCharacter> characters;
    std::size_t familyLength = 0;  // characters of the family name
    std::vector<Syllable> Syllables() const;
    std::vector<core::Hanzi> Characters() const;
    bool Known() const;  // every character has a reading
};

NameReading ReadName(const core::Name& name);

// Reading of syllables as pinyin with tone digits, blank-separated ("wang2 wei2").
std::string ReadingText(const std::vector<Syllable>& syllables);

}  // namespace qiming::quality
