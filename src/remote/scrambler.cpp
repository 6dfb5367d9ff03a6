#include "remote/scrambler.h"

#include <charconv>
#include <cstdint>

namespace qiming::remote {

namespace {

int KeyAt(const std::vector<int>& keys, std::size_t index) { return keys[index % keys.size()]; }

// The signed 16-bit code of the character at `pos` and its length in bytes.
std::pair<std::int16_t, std::size_t> CharacterCode(std::string_view gbk, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    if (lead < 0x80 || pos + 1 >= gbk.size())
        return {static_cast<std::int16_t>(lead), 1};
    const auto trail = static_cast<unsigned char>(gbk[pos + 1]);
    return {static_cast<std::int16_t>(lead * 256 + trail - 65536), 2};
}

// The character a code stands for, or std::nullopt when no GBK character has that code.
std::optional<std::string> CharacterOf(int code) {
    if (code >= 0 && code < 0x80)
        return std::string(1, static_cast<char>(code));
    if (code >= 0)
        return std::nullopt;
    const int unsignedCode = code + 65536;
    const int lead = unsignedCode >> 8;
    const int trail = unsignedCode & 0xFF;
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail == 0x7F || trail > 0xFE)
        return std::nullopt;
    return std::string{static_cast<char>(lead), static_cast<char>(trail)};
}

}  // namespace

std::vector<int> ParseKeyList(std::string_view keyList) {
    std::vector<int> keys;
    if (keyList.empty())
        return {0};
    std::size_t start = 0;
    while (start <= keyList.size()) {
        const std::size_t comma = std::min(keyList.find(',', start), keyList.size());
        const std::string_view piece = keyList.substr(start, comma - start);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        keys.push_back(error == std::errc{} && end == piece.data() + piece.size() ? value : 0);
        start = comma + 1;
    }
    return keys;
}

std::string ScrambleText(std::string_view gbk, std::string_view keyList) {
    const std::vector<int> keys = ParseKeyList(keyList);
    std::string scrambled;
    std::size_t keyIndex = 0;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const auto [code, length] = CharacterCode(gbk, pos);
        const auto mixed = static_cast<std::int16_t>(code ^ static_cast<std::int16_t>(KeyAt(keys, keyIndex++)));
        scrambled += std::to_string(mixed);
        scrambled += 'A';
        pos += length;
    }
    return scrambled;
}

std::optional<std::string> UnscrambleText(std::string_view scrambled, std::string_view keyList) {
    const std::vector<int> keys = ParseKeyList(keyList);
    std::string text;
    std::size_t keyIndex = 0;
    std::size_t pos = 0;
    while (pos < scrambled.size()) {
        const std::size_t end = scrambled.find('A', pos);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view number = scrambled.substr(pos, end - pos);
        int value = 0;
        const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || error != std::errc{} || stop != number.data() + number.size() || value < INT16_MIN ||
            value > INT16_MAX)
            return std::nullopt;
        const auto code = static_cast<std::int16_t>(static_cast<std::int16_t>(value) ^
                                                    static_cast<std::int16_t>(KeyAt(keys, keyIndex++)));
        const auto character = CharacterOf(code);
        if (!character)
            return std::nullopt;
        text += *character;
        pos = end + 1;
    }
    return text;
}

}  // namespace qiming::remote
