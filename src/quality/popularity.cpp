#include "quality/popularity.h"

#include <map>

#include "core/text.h"
#include "quality/generated/quality_data.h"

namespace qiming::quality {

namespace {

std::map<std::string, std::vector<PopularEntry>, std::less<>> BuildTable() {
    std::map<std::string, std::vector<PopularEntry>, std::less<>> table;
    for (std::size_t i = 0; i < generated::kPopularCount; ++i) {
        const generated::PopularRow& row = generated::kPopular[i];
        table[core::Utf8ToGbk(row.givenName)].push_back({row.year, row.rank, row.source});
    }
    return table;
}

const std::map<std::string, std::vector<PopularEntry>, std::less<>>& Table() {
    static const auto table = BuildTable();
    return table;
}

}  // namespace

std::vector<std::string> PopularGivenNames() {
    std::vector<std::string> names;
    for (const auto& [name, entries] : Table())
        names.push_back(name);
    return names;
}

const std::vector<PopularEntry>& PopularEntriesOf(std::string_view gbkGivenName) {
    const auto& table = Table();
    static const std::vector<PopularEntry> none;
    const auto it = table.find(gbkGivenName);
    return it == table.end() ? none : it->second;
}

std::string PopularWarning(std::string_view gbkGivenName, const std::vector<PopularEntry>& entries) {
    if (entries.empty())
        return {};
    const PopularEntry& first = entries.front();
    std::string when = first.year == "all" ? std::string("历年") : std::string(first.year) + " 年";
    if (first.rank > 0)
        when += "第 " + std::to_string(first.rank) + " 名";
    return "常见名：" + core::GbkToUtf8(gbkGivenName) + "（" + when + "，" + std::string(first.source) + "）";
}

}  // namespace qiming::quality
