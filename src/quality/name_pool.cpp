#include "quality/name_pool.h"

#include <algorithm>

#include "core/text.h"
#include "quality/characters.h"
#include "quality/generated/quality_data.h"
#include "quality/usage.h"

namespace qiming::quality {

namespace {

constexpr std::string_view kFirstRecentReport = "2018";

bool LeansAwayFrom(int lean, SexLean sex) {
    return (sex == SexLean::Masculine && lean <= -kClearLean) || (sex == SexLean::Feminine && lean >= kClearLean);
}

// The characters of the given names the reports list for babies born since 2018, by sex.
bool InRecentReportName(core::Hanzi character, SexLean sex) {
    static const auto names = [] {
        std::vector<std::pair<core::Hanzi, char>> found;
        for (std::size_t i = 0; i < generated::kPopularCount; ++i) {
            const generated::PopularRow& row = generated::kPopular[i];
            if (std::string_view(row.year) < kFirstRecentReport || std::string_view(row.year) == "all")
                continue;
            for (core::Hanzi c : core::HanziIn(core::Utf8ToGbk(row.givenName)))
                found.emplace_back(c, row.sex);
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    const char wanted = sex == SexLean::Masculine ? 'm' : sex == SexLean::Feminine ? 'f' : 0;
    return std::any_of(names.begin(), names.end(),
                       [&](const auto& n) { return n.first == character && (wanted == 0 || n.second == wanted); });
}

}  // namespace

bool IsTodaysNameCharacter(core::Hanzi character, SexLean sex) {
    const CharacterInfo* info = FindCharacter(character);
    if (info == nullptr || info->gloss.empty() || info->negative != Negative::None)
        return false;
    if (InRecentReportName(character, sex))
        return true;
    const CharacterUsage* usage = UsageOf(character);
    return usage != nullptr && usage->share >= kPoolShare && usage->valence >= kNeutralValence &&
           !LeansAwayFrom(usage->lean, sex);
}

std::vector<core::Hanzi> TodaysNameCharacters(SexLean sex) {
    std::vector<core::Hanzi> characters;
    for (std::size_t i = 0; i < generated::kCharacterCount; ++i)
        if (const auto c = core::Hanzi::FromCode(generated::kCharacters[i].gbk); c && IsTodaysNameCharacter(*c, sex))
            characters.push_back(*c);
    return characters;
}

}  // namespace qiming::quality
