#include "quality/famous_people.h"

#include <unordered_map>

#include "core/text.h"
#include "quality/generated/people_data.h"

namespace qiming::quality {

namespace {

// The generated rows by their GBK name: full names and given-only names apart.
struct PeopleIndex {
    std::unordered_map<std::string, const generated::FamousPersonRow*> full;
    std::unordered_map<std::string, const generated::FamousPersonRow*> given;

    PeopleIndex() {
        for (std::size_t i = 0; i < generated::kFamousPersonCount; ++i) {
            const generated::FamousPersonRow& row = generated::kFamousPeople[i];
            (row.givenOnly ? given : full).emplace(core::Utf8ToGbk(row.name), &row);
        }
    }
};

const PeopleIndex& Index() {
    static const PeopleIndex index;
    return index;
}

FamousMatch MatchOf(const generated::FamousPersonRow& row) { return {row.name, row.who, row.givenOnly}; }

}  // namespace

std::optional<FamousMatch> FindFamousPerson(const core::Name& name) {
    if (name.Empty())
        return std::nullopt;
    const PeopleIndex& index = Index();
    if (const auto it = index.full.find(name.Gbk()); it != index.full.end())
        return MatchOf(*it->second);
    if (const auto it = index.given.find(name.GivenGbk()); it != index.given.end())
        return MatchOf(*it->second);
    return std::nullopt;
}

std::vector<std::vector<core::Hanzi>> FamousGivenNamesOf(std::span<const core::Hanzi> family) {
    const PeopleIndex& index = Index();
    const std::string gbkFamily = core::GbkOf(family);
    std::vector<std::vector<core::Hanzi>> names;
    // A name that holds a sign (a middle dot) is no given name of the pools.
    const auto add = [&](std::string_view given) {
        if (auto characters = core::HanziOfGbk(given))
            names.push_back(std::move(*characters));
    };
    for (const auto& [name, row] : index.full)
        if (name.size() > gbkFamily.size() && name.compare(0, gbkFamily.size(), gbkFamily) == 0)
            add(std::string_view(name).substr(gbkFamily.size()));
    for (const auto& [name, row] : index.given)
        add(name);
    return names;
}

std::string FamousWarningText(const FamousMatch& match) {
    if (match.givenOnly)
        return "名字与" + (match.who.empty() ? "知名人物" + match.name : match.who) + "相同";
    return "与" + (match.who.empty() ? std::string("知名人物") : match.who) + match.name + "同名";
}

}  // namespace qiming::quality
