#include "generation/main_generator.h"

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

std::optional<std::string> MainGenerator::Tick(Sex sex, int length, std::string_view familyName,
                                               const GenerationSettings& settings) {
    std::string fullName(familyName);
    if (length == 2) {
        fullName += DrawPoolCharacter(PoolOf(sex), random_).Gbk();
    } else {
        const auto [first, second] = BuildTwoCharacterGiven(sex, settings);
        fullName += first.Gbk() + second.Gbk();
        if (settings.fixCharacter)
            fullName = ApplyFixedCharacter(std::move(fullName), settings.fixAtSecond, settings.fixedText);
    }
    const int score = core::ScoreName(fullName, verdicts_);
    if (settings.useThreshold && LeadingNumber(settings.thresholdText) >= score)
        return std::nullopt;
    if (length != 2 && !generatedNames_.insert(fullName).second)
        return std::nullopt;
    return fullName + ScoreLabel(score);
}

std::string ApplyFixedCharacter(std::string fullName, bool atSecond, std::string_view fixedText) {
    const std::size_t pos = atSecond ? 2 : 4;
    if (pos > fullName.size())
        return fullName + std::string(fixedText);
    return fullName.replace(pos, 2, fixedText);
}

}  // namespace qiming::generation
