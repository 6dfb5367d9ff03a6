#pragma once
// The scrambler of the query protocol. Each character of a GBK text becomes its code
// (a signed 16-bit number: the byte for a one-byte character, lead * 256 + trail - 65536
// for a two-byte one) XOR-ed with the next number of the key list, written in decimal
// and followed by "A". Client and server hold the same key list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::remote {

// The numbers of a key list ("09" is 9). Pieces that are not whole numbers count as 0;
// an empty list gives the single key 0, so scrambling never divides by zero.
std::vector<int> ParseKeyList(std::string_view keyList);

// The scrambled form of a GBK text; the empty text gives the empty text.
std::string ScrambleText(std::string_view gbk, std::string_view keyList);

// The GBK text a scrambled text stands for; std::nullopt when it is not a sequence of
// numbers each followed by "A", or a number does not unscramble to a GBK character.
std::optional<std::string> UnscrambleText(std::string_view scrambled, std::string_view keyList);

}  // namespace qiming::remote
