#include "quality/usage.h"

#include <algorithm>

#include "quality/generated/usage_data.h"

namespace qiming::quality {

namespace {

// The generated rows as CharacterUsage, indexed by GBK code; built once.
class UsageTable {
public:
    UsageTable() : index_(1u << 16, -1) {
        usages_.reserve(generated::kCharacterUsageCount);
        for (std::size_t i = 0; i < generated::kCharacterUsageCount; ++i) {
            const generated::CharacterUsageRow& row = generated::kCharacterUsage[i];
            index_[row.gbk] = static_cast<int>(usages_.size());
            usages_.push_back({row.share, row.era, row.modern, static_cast<Trend>(row.trend), row.lean, row.valence});
        }
    }
    const CharacterUsage* Find(core::Hanzi character) const {
        const int at = index_[character.Code()];
        return at < 0 ? nullptr : &usages_[static_cast<std::size_t>(at)];
    }

private:
    std::vector<int> index_;
    std::vector<CharacterUsage> usages_;
};

}  // namespace

const CharacterUsage* UsageOf(core::Hanzi character) {
    static const UsageTable table;
    return character.Empty() ? nullptr : table.Find(character);
}

std::optional<int> PeakDecadeOf(core::Hanzi first, core::Hanzi second, SexLean sex) {
    const std::uint32_t key = static_cast<std::uint32_t>(first.Code()) << 16 | second.Code();
    const generated::NamePeakRow* begin = generated::kNamePeaks;
    const generated::NamePeakRow* end = begin + generated::kNamePeakCount;
    const auto from = std::lower_bound(begin, end, key,
                                       [](const generated::NamePeakRow& row, std::uint32_t k) { return row.name < k; });
    const auto peakOf = [&](char wanted) {
        std::optional<int> peak;
        std::uint32_t bearers = 0;
        for (auto it = from; it != end && it->name == key; ++it)
            if ((wanted == 0 || it->sex == wanted) && it->bearers >= bearers) {
                peak = it->peak;
                bearers = it->bearers;
            }
        return peak;
    };
    const char wanted = sex == SexLean::Masculine ? 'm' : sex == SexLean::Feminine ? 'f' : 0;
    const std::optional<int> peak = peakOf(wanted);
    return peak || wanted == 0 ? peak : peakOf(0);
}

std::vector<std::pair<core::Hanzi, core::Hanzi>> PeakNames() {
    std::vector<std::pair<core::Hanzi, core::Hanzi>> names;
    for (std::size_t i = 0; i < generated::kNamePeakCount; ++i) {
        const std::uint32_t name = generated::kNamePeaks[i].name;
        const auto first = core::Hanzi::FromCode(static_cast<std::uint16_t>(name >> 16));
        const auto second = core::Hanzi::FromCode(static_cast<std::uint16_t>(name & 0xFFFF));
        if (first &&
            (names.empty() || names.back().first != *first || names.back().second != second.value_or(core::Hanzi())))
            names.emplace_back(*first, second.value_or(core::Hanzi()));
    }
    return names;
}

std::string_view TrendName(Trend trend) {
    return trend == Trend::Rising ? "rising" : trend == Trend::Dated ? "dated" : "steady";
}

SexLean LeanOf(const CharacterUsage& usage) {
    return usage.lean >= kClearLean    ? SexLean::Masculine
           : usage.lean <= -kClearLean ? SexLean::Feminine
                                       : SexLean::Either;
}

}  // namespace qiming::quality
