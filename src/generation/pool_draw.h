#pragma once
// Random draws of characters from a GBK text.
#include <random>
#include <string>
#include <string_view>

namespace qiming::generation {

using RandomEngine = std::mt19937;

// One character drawn uniformly from all characters of the text (empty text → empty).
std::string DrawPoolCharacter(std::string_view text, RandomEngine& random);

}  // namespace qiming::generation
