#pragma once
// The filters the user sets for the best-names search, and the test of single given-name
// characters against those that act on characters: characters to avoid, sounds to avoid
// (the given names of elders), common characters only.
#include <string>
#include <unordered_set>
#include <vector>

#include "core/name.h"

namespace qiming::generation {

struct NameFilters {
    int minimumScore = 0;                               // names scoring below are dropped
    std::unordered_set<core::Hanzi> avoidedCharacters;  // never in a given name
    std::vector<core::Name> avoidedNames;               // elders: no given character reads as theirs do
    bool commonOnly = false;                            // only GB2312 level-1 characters
};

// Decides, character by character, whether a given-name character may appear.
class CharacterFilter {
public:
    explicit CharacterFilter(const NameFilters& filters);

    bool Allows(core::Hanzi c) const;

private:
    bool commonOnly_;
    std::unordered_set<core::Hanzi> avoidedCharacters_;
    std::unordered_set<std::string> avoidedReadings_;  // first readings, without tones
};

}  // namespace qiming::generation
