#pragma once
// Combination mode: the name characters of any text the user typed or pasted.
#include <string>
#include <string_view>
#include <vector>

namespace qiming::generation {

// The character box's new text: the characters of `gbkText` outside 0x20-0x7F, line
// breaks and full-width signs included.
std::string ExtractCombinationText(std::string_view gbkText);

// The characters names are made of: the extracted text without "，" "。" "；" "？", the
// backslash, CR LF, "'" "[" "]" "<" and blanks, cut into characters. Any other full-width
// sign counts as a character; one-byte leftovers (a tab, a lone line feed) are not
// characters and are dropped.
std::vector<std::string> CombinationCharacters(std::string_view extracted);

}  // namespace qiming::generation
