#pragma once
// The main generator of page 宝宝取名: builds a candidate given name for a family name,
// scores it and decides whether it is listed.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/three_talents.h"
#include "generation/element_buckets.h"
#include "generation/pool_draw.h"

namespace qiming::generation {

enum class Sex { Male, Female };

// The request controls as they read at the moment of a tick.
struct GenerationSettings {
    bool restrictSecond = false;
    core::Element secondElement = core::Element::Metal;  // None: no radio button selected
    bool restrictThird = false;
    core::Element thirdElement = core::Element::Metal;
    bool fixCharacter = false;
    bool fixAtSecond = true;  // position list reads "2" (else position 3)
    std::string fixedText;    // GBK, any length
    bool useThreshold = false;
    std::string thresholdText;  // GBK text of the threshold box
};

std::span<const core::Hanzi> PoolOf(Sex sex);

class MainGenerator {
public:
    MainGenerator(const core::ThreeTalentsTable& verdicts, RandomEngine::result_type seed);

    // Generate pressed on page 0 with a restriction checked: the buckets follow the sex.
    void FillBuckets(Sex sex) { buckets_.Fill(PoolOf(sex)); }

    // Two characters for a three-character name, under the element restrictions (the empty
    // value where a restricted bucket is empty).
    std::array<core::Hanzi, 2> BuildTwoCharacterGiven(Sex sex, const GenerationSettings& settings);

    // One timer tick for a sex and a full-name length (2 or 3 characters): the item text
    // (full name + score label, GBK) to append, or nothing when the candidate is dropped.
    std::optional<std::string> Tick(Sex sex, int length, std::string_view familyName,
                                    const GenerationSettings& settings);

    const std::unordered_set<std::string>& generatedNames() const { return generatedNames_; }

private:
    std::span<const core::Hanzi> SelectedBucket(core::Element selected);

    const core::ThreeTalentsTable& verdicts_;
    RandomEngine random_;
    ElementBuckets buckets_;
    core::Element rememberedElement_ = core::Element::None;
    std::unordered_set<std::string> generatedNames_;  // three-character names listed this run
};

// Replaces the two bytes at byte position 3 (second character) or 5 (third) of a full name
// by `fixedText`, whatever its length.
std::string ApplyFixedCharacter(std::string fullName, bool atSecond, std::string_view fixedText);

}  // namespace qiming::generation
