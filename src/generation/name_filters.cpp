#include "generation/name_filters.h"

#include "core/lookups.h"
#include "core/text.h"

namespace qiming::generation {

namespace {

// A Chinese character of GBK: two bytes outside the symbol rows 0xA1-0xA9.
bool IsChinese(const std::string& character) {
    if (character.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(character[0]);
    return lead < 0xA1 || lead > 0xA9;
}

bool IsNameSeparator(const std::string& character) {
    static const std::unordered_set<std::string> separators = {",",
                                                               ";",
                                                               " ",
                                                               "\t",
                                                               "\r",
                                                               "\n",
                                                               core::Utf8ToGbk("，"),
                                                               core::Utf8ToGbk("、"),
                                                               core::Utf8ToGbk("；"),
                                                               core::Utf8ToGbk("　")};
    return separators.count(character) != 0;
}

std::string ReadingOf(const std::string& character) { return core::PinyinText(character, false); }

}  // namespace

std::vector<std::string> SplitNameList(std::string_view gbkText) {
    std::vector<std::string> names(1);
    for (const std::string& c : core::SplitGbkCharacters(gbkText)) {
        if (!IsNameSeparator(c))
            names.back() += c;
        else if (!names.back().empty())
            names.emplace_back();
    }
    if (names.back().empty())
        names.pop_back();
    return names;
}

CharacterFilter::CharacterFilter(const NameFilters& filters) : commonOnly_(filters.commonOnly) {
    for (const std::string& c : core::SplitGbkCharacters(filters.avoidedCharacters))
        if (IsChinese(c))
            avoidedCharacters_.insert(c);
    for (const std::string& name : filters.avoidedNames)
        for (const std::string& c : core::SplitGbkCharacters(core::SplitFullName(name).given)) {
            std::string reading = IsChinese(c) ? ReadingOf(c) : std::string();
            if (!reading.empty())  // a character without a known reading sounds like nothing
                avoidedReadings_.insert(std::move(reading));
        }
}

bool CharacterFilter::Allows(std::string_view text) const {
    for (const std::string& c : core::SplitGbkCharacters(text))
        if (!AllowsCharacter(c))
            return false;
    return true;
}

bool CharacterFilter::AllowsCharacter(const std::string& character) const {
    if (!IsChinese(character))
        return true;
    if (commonOnly_ && !core::Hanzi::FromGbk(character).value_or(core::Hanzi{}).IsCommon())
        return false;
    if (avoidedCharacters_.count(character) != 0)
        return false;
    return avoidedReadings_.empty() || avoidedReadings_.count(ReadingOf(character)) == 0;
}

}  // namespace qiming::generation
