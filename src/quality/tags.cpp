#include "quality/tags.h"

#include <array>

namespace qiming::quality {

std::string_view NegativeName(Negative negative) {
    static constexpr std::array<std::string_view, 9> kNames = {"",       "death", "illness", "disaster", "crime",
                                                               "vulgar", "ugly",  "mean",    "plain"};
    return kNames[static_cast<std::size_t>(negative)];
}

std::string_view WordCategoryName(WordCategory category) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "vulgar", "illness", "insult", "death", "disaster", "crime", "food-joke", "animal-joke", "other"};
    return kNames[static_cast<std::size_t>(category)];
}

std::string_view PairKindName(PairKind kind) {
    static constexpr std::array<std::string_view, 7> kNames = {"", "good", "name", "common", "plain", "bad", "thing"};
    return kNames[static_cast<std::size_t>(kind)];
}

bool IsTeasingCategory(WordCategory category) {
    return category == WordCategory::Vulgar || category == WordCategory::Insult || category == WordCategory::Death;
}

}  // namespace qiming::quality
