#pragma once
// The sound of a full name: its level and oblique tones (平仄), a score and the warnings a
// parent hears when saying it aloud.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hanzi.h"
#include "quality/characters.h"

namespace qiming::quality {

struct SoundVerdict {
    std::string tones;                  // one 平 or 仄 per syllable (UTF-8); ？ when unknown
    int score = 100;                    // 0-100
    std::vector<std::string> warnings;  // UTF-8
};

// Rules, each taking points off 100:
//   three or more syllables all of one tone: 25 (three third tones, which must change tone
//     when spoken: 30); all level or all oblique without being one tone: 10, no warning;
//   adjacent different characters with one initial (双声): 15; with one final (叠韵): 10;
//   a given-name character that is the family name's character, or its syllable (tones
//   aside): 20.
// `characters` are the characters the syllables read.
SoundVerdict JudgeSound(const std::vector<Syllable>& syllables, const std::vector<core::Hanzi>& characters,
                        std::size_t familyLength);

// The score alone, without texts, for searches over many names: `count` syllables and their
// characters (at most four). Equal to JudgeSound(...).score.
int SoundScore(const Syllable* syllables, const core::Hanzi* characters, std::size_t count, std::size_t familyLength);

// SoundScore for searches over many names of one family name: each given character is
// prepared once, then a name's score takes a few integer comparisons and no text work.
// Equal to SoundScore of the same syllables and characters.
class SoundTable {
public:
    // What the score needs of one given character.
    struct Given {
        core::Hanzi character;       // the empty value for an empty choice
        std::string_view letters;    // Syllable::letters
        std::uint16_t letterId = 0;  // Syllable::id
        std::uint8_t tone = 5;
        std::uint8_t initial = 0;       // a number per distinct initial; 0 when it has none
        std::uint8_t final = 0;         // a number per distinct final
        std::uint8_t nextToFamily = 0;  // penalty as the neighbour of the family name's last syllable
        std::uint8_t echo = 0;          // penalty for echoing the family name's last character or sound
    };

    // `familyCharacters` are the characters `family` reads; the syllables must outlive the table.
    SoundTable(const std::vector<Syllable>& family, const std::vector<core::Hanzi>& familyCharacters);

    Given Prepare(const Syllable& syllable, core::Hanzi character);
    // The score of family + first (+ second, when given).
    int Score(const Given& first, const Given* second) const {
        int penalty = familyPenalty_ + first.nextToFamily + first.echo;
        penalty += second == nullptr ? wholeOne_[first.tone]
                                     : wholeTwo_[first.tone][second->tone] + second->echo + Neighbours(first, *second);
        return penalty >= 100 ? 0 : 100 - penalty;
    }

private:
    static constexpr int kTones = 6;
    static int Neighbours(const Given& a, const Given& b);
    std::uint8_t Number(std::vector<std::string_view>& seen, std::string_view part);

    std::vector<Given> family_;
    std::vector<std::string_view> initials_, finals_;  // the numbers Prepare gave, less one
    int familyPenalty_ = 0;                            // between the family name's own syllables
    int wholeOne_[kTones] = {};                        // tone rule of family + one given tone
    int wholeTwo_[kTones][kTones] = {};                // tone rule of family + two given tones
};

}  // namespace qiming::quality
