#include "generation/combination.h"

#include "core/text.h"
#include "core/text_cut.h"
#include "textmatch/regex_matcher.h"

namespace qiming::generation {

std::string ExtractCombinationText(std::string_view gbkText) { return textmatch::ExtractChineseText(gbkText); }

std::vector<std::string> CombinationCharacters(std::string_view extracted) {
    std::string cleaned = core::ReplaceInTurn(extracted, {{"\xA3\xAC", ""},  // ，
                                                          {"\xA1\xA3", ""},  // 。
                                                          {"\xA3\xBB", ""},  // ；
                                                          {"\xA3\xBF", ""},  // ？
                                                          {"\\", ""}});
    cleaned = core::ReplaceInTurn(cleaned, {{"\r\n", ""}, {"'", ""}, {"[", ""}, {"]", ""}, {"<", ""}});
    cleaned = core::ReplaceInTurn(cleaned, {{" ", ""}});
    std::vector<std::string> characters;
    for (std::string& character : core::SplitGbkCharacters(cleaned))
        if (character.size() == 2)
            characters.push_back(std::move(character));
    return characters;
}

}  // namespace qiming::generation
