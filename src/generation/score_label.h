#pragma once
// The score decoration of a listed name: 【 95分】, 【100分】 (GBK).
#include <optional>
#include <string>
#include <string_view>

namespace qiming::generation {

// "【", one blank when the score is below 100, the score, "分】".
std::string ScoreLabel(int score);
// The number between "【" and "分】" of an entry, or nothing when it has no label.
std::optional<int> ScoreFromEntry(std::string_view entry);
// Reads the leading decimal number of a text the way the threshold box is read:
// blanks skipped, a text that is not a number reads as 0.
int LeadingNumber(std::string_view text);

}  // namespace qiming::generation
