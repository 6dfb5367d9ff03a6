#include "quality/name_era.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qiming::quality {

namespace {

// The most modern figure a name that peaked in a decade keeps: a top name of the 1950s is a
// grandparents' name whatever its characters; one of the 2000s is today's parents' generation.
int PeakCeiling(int decade) {
    if (decade <= 1960)
        return 0;
    if (decade <= 1970)
        return 10;
    if (decade <= 1980)
        return 30;
    return decade <= 1990 ? 55 : 75;
}

Trend TrendOf(int modern) {
    return modern >= kRisingModern ? Trend::Rising : modern <= kDatedModern ? Trend::Dated : Trend::Steady;
}

std::string Quoted(std::span<const core::Hanzi> characters) {
    std::string text = "“";
    for (core::Hanzi c : characters)
        text += c.Utf8();
    return text + "”";
}

// The characters of the name whose own figure is of the trend, quoted one by one (“德”“华”).
std::string CharactersOf(std::span<const core::Hanzi> given, Trend trend) {
    std::string text;
    for (core::Hanzi c : given)
        if (const CharacterUsage* usage = UsageOf(c); usage != nullptr && usage->trend == trend)
            text += "“" + c.Utf8() + "”";
    return text;
}

// The birth decade around which the dated characters' bearers were born.
int DatedDecade(std::span<const core::Hanzi> given) {
    int sum = 0;
    int count = 0;
    for (core::Hanzi c : given)
        if (const CharacterUsage* usage = UsageOf(c); usage != nullptr && usage->trend == Trend::Dated) {
            sum += usage->era;
            ++count;
        }
    return count == 0 ? 0 : sum / count / 10 * 10;
}

std::string EraText(std::span<const core::Hanzi> given, const NameEra& era) {
    if (era.peakDecade && era.trend == Trend::Dated)
        return "年代感重：" + Quoted(given) + "在 " + std::to_string(*era.peakDecade) + " 年代出生的人中最常见";
    if (era.trend == Trend::Dated) {
        const std::string characters = CharactersOf(given, Trend::Dated);
        const int decade = DatedDecade(given);
        if (!characters.empty() && decade > 0)
            return "年代感重：" + characters + "多见于 " + std::to_string(decade) + " 年代前后出生的人";
        return "年代感重：用字多见于上一辈人";
    }
    if (era.peakDecade)
        return Quoted(given) + "在 " + std::to_string(*era.peakDecade) + " 年代出生的人中最常见";
    if (era.trend == Trend::Rising) {
        const std::string characters = CharactersOf(given, Trend::Rising);
        return "时兴：" + (characters.empty() ? std::string("用字") : characters) + "在 2000 年后出生的孩子中越来越多";
    }
    return "用字平稳：各年代都有人用";
}

}  // namespace

int CharacterModern(core::Hanzi character) {
    const CharacterUsage* usage = UsageOf(character);
    return usage == nullptr ? kUnknownModern : usage->modern;
}

int GivenNameModern(std::span<const int> characterModern, std::optional<int> peakDecade) {
    if (characterModern.empty())
        return kUnknownModern;
    const int sum = std::accumulate(characterModern.begin(), characterModern.end(), 0);
    const int mean = sum / static_cast<int>(characterModern.size());
    const int lowest = *std::min_element(characterModern.begin(), characterModern.end());
    const int modern = (mean + lowest) / 2;
    return peakDecade ? std::min(modern, PeakCeiling(*peakDecade)) : modern;
}

NameEra EraOf(std::span<const core::Hanzi> given, SexLean sex) {
    NameEra era;
    if (given.empty())
        return era;
    std::vector<int> figures;
    for (core::Hanzi c : given)
        figures.push_back(CharacterModern(c));
    era.peakDecade = PeakDecadeOf(given[0], given.size() > 1 ? given[1] : core::Hanzi(), sex);
    era.modern = GivenNameModern(figures, era.peakDecade);
    era.trend = TrendOf(era.modern);
    era.text = EraText(given, era);
    return era;
}

}  // namespace qiming::quality
