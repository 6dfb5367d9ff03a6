#pragma once
// The main generator of page 宝宝取名: builds a candidate given name for a family name,
// scores it and decides whether it is listed.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/name.h"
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
    bool fixAtSecond = true;                   // position list reads "2" (else position 3)
    std::vector<core::Hanzi> fixedCharacters;  // the Chinese characters of the fixed text, usually one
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
    // (full name + score label, GBK) to append, or nothing when the candidate is dropped. An
    // empty bucket gives no character, so that the candidate is shorter; a candidate that is
    // no full name of two to four characters is dropped.
    std::optional<std::string> Tick(Sex sex, int length, std::span<const core::Hanzi> family,
                                    const GenerationSettings& settings);

    const std::unordered_set<core::Name>& generatedNames() const { return generatedNames_; }

private:
    std::span<const core::Hanzi> SelectedBucket(core::Element selected);

    const core::ThreeTalentsTable& verdicts_;
    RandomEngine random_;
    ElementBuckets buckets_;
    core::Element rememberedElement_ = core::Element::None;
    std::unordered_set<core::Name> generatedNames_;  // three-character names listed this run
};

// Replaces the second (or third) character of a full name's characters by the fixed
// characters, however many; appends them when the name is shorter.
std::vector<core::Hanzi> ApplyFixedCharacter(std::vector<core::Hanzi> characters, bool atSecond,
                                             std::span<const core::Hanzi> fixed);

}  // namespace qiming::generation
