#pragma once
// The filters the user sets for the best-names search, and the test of single given-name
// characters against those that act on characters: characters to avoid, sounds to avoid
// (the given names of elders), common characters only.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qiming::generation {

struct NameFilters {
    int minimumScore = 0;                   // names scoring below are dropped
    std::string avoidedCharacters;          // GBK, any text: its Chinese characters are excluded
    std::vector<std::string> avoidedNames;  // GBK full names whose given-name readings are avoided
    bool commonOnly = false;                // only GB2312 level-1 characters
};

// Splits a list of full names typed by the user (GBK) at commas (half or full width),
// enumeration commas, semicolons and blanks; empty pieces are dropped.
std::vector<std::string> SplitNameList(std::string_view gbkText);

// Decides, character by character, whether a given-name character may appear.
class CharacterFilter {
public:
    explicit CharacterFilter(const NameFilters& filters);

    // True when every character of `text` (GBK, usually one character) passes.
    bool Allows(std::string_view text) const;

private:
    bool AllowsCharacter(const std::string& character) const;

    bool commonOnly_;
    std::unordered_set<std::string> avoidedCharacters_;
    std::unordered_set<std::string> avoidedReadings_;  // first readings, without tones
};

}  // namespace qiming::generation
