#include "core/name.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace qiming::core {

namespace {

bool IsNameSeparator(std::string_view character) {
    static const std::array<std::string, 10> separators = {
        ",", ";", " ", "\t", "\r", "\n", Utf8ToGbk("，"), Utf8ToGbk("、"), Utf8ToGbk("；"), Utf8ToGbk("　")};
    return std::find(separators.begin(), separators.end(), character) != separators.end();
}

}  // namespace

std::optional<Name> Name::Of(std::span<const Hanzi> family, std::span<const Hanzi> given) {
    const auto empty = [](Hanzi c) { return c.Empty(); };
    if (family.empty() || family.size() > kMaxFamily || given.empty() || given.size() > kMaxGiven ||
        std::any_of(family.begin(), family.end(), empty) || std::any_of(given.begin(), given.end(), empty))
        return std::nullopt;
    Name name;
    std::copy(family.begin(), family.end(), name.characters_.begin());
    std::copy(given.begin(), given.end(), name.characters_.begin() + static_cast<std::ptrdiff_t>(family.size()));
    name.familyLength_ = static_cast<std::uint8_t>(family.size());
    name.length_ = static_cast<std::uint8_t>(family.size() + given.size());
    return name;
}

std::optional<Name> Name::FromFull(std::span<const Hanzi> characters) {
    const std::size_t family = characters.size() == 4 ? 2 : 1;
    if (characters.size() < 2 || characters.size() > 4)
        return std::nullopt;
    return Of(characters.first(family), characters.subspan(family));
}

std::string Name::Gbk() const { return FamilyGbk() + GivenGbk(); }

std::string Name::FamilyGbk() const {
    std::string text;
    for (Hanzi c : Family())
        text += c.Gbk();
    return text;
}

std::string Name::GivenGbk() const {
    std::string text;
    for (Hanzi c : Given())
        text += c.Gbk();
    return text;
}

std::string Name::Utf8() const { return GbkToUtf8(Gbk()); }

Expected<Name, NameProblem> ParseFullName(std::string_view gbk) {
    const std::optional<std::vector<Hanzi>> characters = HanziOfGbk(gbk);
    if (!characters)
        return Unexpected{NameProblem::NotChinese};
    if (characters->size() < 2)
        return Unexpected{NameProblem::TooShort};
    if (characters->size() > 4)
        return Unexpected{NameProblem::TooLong};
    return *Name::FromFull(*characters);
}

std::vector<Name> ParseNameList(std::string_view gbk) {
    std::vector<Name> names;
    std::string piece;
    const auto take = [&] {
        if (auto name = ParseFullName(piece))
            names.push_back(*name);
        piece.clear();
    };
    for (const std::string& c : SplitGbkCharacters(gbk)) {
        if (IsNameSeparator(c))
            take();
        else
            piece += c;
    }
    take();
    return names;
}

}  // namespace qiming::core
