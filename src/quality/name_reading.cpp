#include "quality/name_reading.h"

namespace qiming::quality {

std::vector<Syllable> NameReading::Syllables() const {
    std::vector<Syllable> syllables;
    syllables.reserve(characters.size());
    for (const NameCharacter& c : characters)
        syllables.push_back(c.reading);
    return syllables;
}

std::vector<core::Hanzi> NameReading::Characters() const {
    std::vector<core::Hanzi> result;
    result.reserve(characters.size());
    for (const NameCharacter& c : characters)
        result.push_back(c.character);
    return result;
}

bool NameReading::Known() const {
    for (const NameCharacter& c : characters)
        if (c.info == nullptr)
            return false;
    return true;
}

NameReading ReadName(const core::Name& name) {
    NameReading reading;
    reading.familyLength = name.FamilyLength();
    const bool singleFamily = reading.familyLength == 1;
    for (const core::Hanzi character : name.Characters()) {
        NameCharacter c{character, FindCharacter(character), {}};
        if (c.info != nullptr)
            c.reading = (singleFamily && reading.characters.empty()) ? c.info->family : c.info->given;
        reading.characters.push_back(c);
    }
    return reading;
}

std::string ReadingText(const std::vector<Syllable>& syllables) {
    std::string text;
    for (const Syllable& s : syllables) {
        if (!text.empty())
            text += ' ';
        text += s.letters.empty() ? std::string("?") : std::string(s.letters) + static_cast<char>('0' + s.tone);
    }
    return text;
}

}  // namespace qiming::quality
