#pragma once
// GBK text helpers. Inside the naming code every text is a GBK byte string:
// a Chinese character is two bytes (first byte 0x81-0xFE), a byte below 0x80 is a
// one-byte character. Conversion to and from UTF-8 happens only at the edges.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::core {

// UTF-8 to GBK; std::nullopt when the input is not valid UTF-8 or holds a
// character GBK cannot represent.
std::optional<std::string> TryUtf8ToGbk(std::string_view utf8);
// TryUtf8ToGbk for many texts in a row: the iconv descriptor is opened once (TryUtf8ToGbk
// opens one per call, which costs more than converting a short text). One object per
// thread: it is not safe to share.
class Utf8ToGbkEncoder {
public:
    Utf8ToGbkEncoder();
    ~Utf8ToGbkEncoder();
    Utf8ToGbkEncoder(const Utf8ToGbkEncoder&) = delete;
    Utf8ToGbkEncoder& operator=(const Utf8ToGbkEncoder&) = delete;

    std::optional<std::string> TryEncode(std::string_view utf8);

private:
    void* descriptor_;  // iconv_t
};

// GBK to UTF-8; std::nullopt when the input is not valid GBK.
std::optional<std::string> TryGbkToUtf8(std::string_view gbk);

// Conversions for texts known to be valid (program constants, table contents):
// characters that cannot be converted are dropped.
std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);
// Big5 (code page 950) to UTF-8, characters that cannot be converted dropped.
std::string Big5ToUtf8(std::string_view big5);

// Length in bytes of the character starting at `pos` (2 for a lead byte >= 0x80 with a
// following byte, else 1).
inline std::size_t GbkCharLength(std::string_view text, std::size_t pos) {
    return (static_cast<unsigned char>(text[pos]) >= 0x80 && pos + 1 < text.size()) ? 2 : 1;
}

// The characters of a GBK text, each one or two bytes.
std::vector<std::string> SplitGbkCharacters(std::string_view text);

// One-byte printable characters (0x21-0x7E) to their full-width forms, the blank to
// the ideographic space; other characters unchanged.
std::string ToFullWidth(std::string_view gbk);
// The reverse of ToFullWidth: full-width forms and the ideographic space to one byte.
std::string ToHalfWidth(std::string_view gbk);

// Case-sensitive search for `needle` that advances through `haystack` one character at a
// time (two bytes at a byte >= 0x80, else one), so a match starts only at the start of a
// character. An empty needle matches any non-empty haystack. Returns the byte offset or npos.
std::size_t FindCharacterAligned(std::string_view haystack, std::string_view needle);

}  // namespace qiming::core
