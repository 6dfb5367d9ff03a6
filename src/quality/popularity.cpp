#include "quality/popularity.h"

#include <map>

#include "core/text.h"
#include "quality/generated/quality_data.h"

namespace qiming::quality {

namespace {

using PopularTable = std::map<std::vector<core::Hanzi>, std::vector<PopularEntry>, std::less<>>;

PopularTable BuildTable() {
    PopularTable table;
    for (std::size_t i = 0; i < generated::kPopularCount; ++i) {
        const generated::PopularRow& row = generated::kPopular[i];
        table[core::HanziOfGbk(core::Utf8ToGbk(row.givenName)).value()].push_back({row.year, row.rank, row.source});
    }
    return table;
}

const PopularTable& Table() {
    static const PopularTable table = BuildTable();
    return table;
}

}  // namespace

const std::vector<std::vector<core::Hanzi>>& PopularGivenNames() {
    static const std::vector<std::vector<core::Hanzi>> names = [] {
        std::vector<std::vector<core::Hanzi>> all;
        for (const auto& [name, entries] : Table())
            all.push_back(name);
        return all;
    }();
    return names;
}

const std::vector<PopularEntry>& PopularEntriesOf(std::span<const core::Hanzi> given) {
    static const std::vector<PopularEntry> none;
    const PopularTable& table = Table();
    const auto it = table.find(std::vector<core::Hanzi>(given.begin(), given.end()));
    return it == table.end() ? none : it->second;
}

std::string PopularWarning(std::span<const core::Hanzi> given, const std::vector<PopularEntry>& entries) {
    if (entries.empty())
        return {};
    const PopularEntry& first = entries.front();
    std::string when = first.year == "all" ? std::string("历年") : std::string(first.year) + " 年";
    if (first.rank > 0)
        when += "第 " + std::to_string(first.rank) + " 名";
    return "常见名：" + core::GbkToUtf8(core::GbkOf(given)) + "（" + when + "，" + std::string(first.source) + "）";
}

}  // namespace qiming::quality
