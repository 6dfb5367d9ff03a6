#pragma once
// Plain-text cutting and replacing on GBK pages and texts.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qiming::core {

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// Byte offset of the first `needle` in `haystack` at or after `from`, comparing bytes
// with ASCII letter case ignored; npos when absent.
std::size_t FindBytesIgnoringCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// Whether `haystack` contains `needle`, ASCII letter case ignored.
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);

// The piece of `text` between the first `startMarker` and the next `endMarker` after it,
// or "" when either is missing. Markers may write a double quote as "#引号"; the search
// is by bytes with letter case ignored.
std::string TextBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker);

using Replacement = std::pair<std::string_view, std::string_view>;

// Applies the pairs (search text, replacement) in the order given; each replaces every
// occurrence of its search text from the start, stepping over whole GBK characters and
// ignoring the letter case of one-byte characters. An empty search text changes nothing.
std::string ReplaceInTurn(std::string_view text, std::initializer_list<Replacement> pairs);

// Every occurrence of `from` replaced by `to`, exact letter case, whole GBK characters.
std::string ReplaceAllExact(std::string_view text, std::string_view from, std::string_view to);

}  // namespace qiming::core
