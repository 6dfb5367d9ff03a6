#include "quality/name_reading.h"

#include "core/lookups.h"
#include "core/text.h"

namespace qiming::quality {

std::vector<Syllable> NameReading::Syllables() const {
    std::vector<Syllable> syllables;
    syllables.reserve(characters.size());
    for (const NameCharacter& c : characters)
        syllables.push_back(c.reading);
    return syllables;
}

bool NameReading::Known() const {
    for (const NameCharacter& c : characters)
        if (c.info == nullptr)
            return false;
    return true;
}

NameReading ReadName(std::string_view gbkFullName) {
    NameReading reading;
    const core::NameParts parts = core::SplitFullName(gbkFullName);
    const std::vector<std::string> characters = core::SplitGbkCharacters(gbkFullName);
    reading.familyLength = parts.family.empty() ? std::min<std::size_t>(1, characters.size())
                                                : core::SplitGbkCharacters(parts.family).size();
    const bool singleFamily = reading.familyLength == 1;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        NameCharacter c{characters[i], FindCharacter(characters[i]), {}};
        if (c.info != nullptr)
            c.reading = (singleFamily && i == 0) ? c.info->family : c.info->given;
        reading.characters.push_back(std::move(c));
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
