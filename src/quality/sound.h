#pragma once
// The sound of a full name: its level and oblique tones (平仄), a score and the warnings a
// parent hears when saying it aloud.
#include <string>
#include <vector>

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
// `characters` are the GBK characters the syllables read (for the texts).
SoundVerdict JudgeSound(const std::vector<Syllable>& syllables, const std::vector<std::string>& characters,
                        std::size_t familyLength);

// The score alone, without texts, for searches over many names: `count` syllables and their
// GBK characters (at most four). Equal to JudgeSound(...).score.
int SoundScore(const Syllable* syllables, const std::string_view* characters, std::size_t count,
               std::size_t familyLength);

}  // namespace qiming::quality
