#include "generation/main_generator.h"

#include <algorithm>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "generation/score_label.h"

namespace qiming::generation {

std::span<const core::Hanzi> PoolOf(Sex sex) {
    return sex == Sex::Male ? core::MaleNamePool() : core::FemaleNamePool();
}

MainGenerator::MainGenerator(const core::ThreeTalentsTable& verdicts, RandomEngine::result_type seed)
    : verdicts_(verdicts), random_(seed) {}

std::span<const core::Hanzi> MainGenerator::SelectedBucket(core::Element selected) {
    // With no radio button selected, the bucket of the most recent selection serves again.
    if (selected != core::Element::None)
        rememberedElement_ = selected;
    return buckets_.Bucket(rememberedElement_);
}

std::array<core::Hanzi, 2> MainGenerator::BuildTwoCharacterGiven(Sex sex, const GenerationSettings& settings) {
    const std::span<const core::Hanzi> pool = PoolOf(sex);
    const core::Hanzi first =
        DrawPoolCharacter(settings.restrictSecond ? SelectedBucket(settings.secondElement) : pool, random_);
    const core::Hanzi second =
        DrawPoolCharacter(settings.restrictThird ? SelectedBucket(settings.thirdElement) : pool, random_);
    return {first, second};
}

std::optional<std::string> MainGenerator::Tick(Sex sex, int length, std::span<const core::Hanzi> family,
                                               const GenerationSettings& settings) {
    std::vector<core::Hanzi> characters(family.begin(), family.end());
    if (length == 2) {
        characters.push_back(DrawPoolCharacter(PoolOf(sex), random_));
    } else {
        const auto [first, second] = BuildTwoCharacterGiven(sex, settings);
        characters.push_back(first);
        characters.push_back(second);
    }
    std::erase(characters, core::Hanzi{});
    if (length != 2 && settings.fixCharacter)
        characters = ApplyFixedCharacter(std::move(characters), settings.fixAtSecond, settings.fixedCharacters);
    const std::optional<core::Name> name = core::Name::FromFull(characters);
    if (!name)
        return std::nullopt;
    const int score = core::ScoreName(name->Gbk(), verdicts_);
    if (settings.useThreshold && LeadingNumber(settings.thresholdText) >= score)
        return std::nullopt;
    if (length != 2 && !generatedNames_.insert(*name).second)
        return std::nullopt;
    return name->Gbk() + ScoreLabel(score);
}

std::vector<core::Hanzi> ApplyFixedCharacter(std::vector<core::Hanzi> characters, bool atSecond,
                                             std::span<const core::Hanzi> fixed) {
    const auto at = characters.begin() + std::min<std::ptrdiff_t>(atSecond ? 1 : 2, std::ssize(characters));
    characters.insert(characters.erase(at, at == characters.end() ? at : at + 1), fixed.begin(), fixed.end());
    return characters;
}

}  // namespace qiming::generation
