#include "core/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace qiming::core {

namespace {

// Length of the input character starting at `pos`, by the input's own encoding.
std::size_t InputCharLength(std::string_view input, std::size_t pos, bool inputIsUtf8) {
    if (!inputIsUtf8)
        return GbkCharLength(input, pos);
    auto lead = static_cast<unsigned char>(input[pos]);
    std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(len, input.size() - pos);
}

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// Converts with an open iconv descriptor, from its initial state. Strict: std::nullopt on
// any invalid or unconvertible sequence. Lossy: such characters are skipped and the rest
// converted.
std::optional<std::string> ConvertWith(iconv_t cd, std::string_view input, bool lossy, bool inputIsUtf8) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string output(input.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t produced = 0;
    while (inLeft > 0) {
        char* out = output.data() + produced;
        std::size_t outLeft = output.size() - produced;
        std::size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        produced = output.size() - outLeft;
        if (rc != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        if (!lossy)
            return std::nullopt;
        // Skip the character iconv stopped at and go on with the rest.
        std::size_t skip = InputCharLength(input, input.size() - inLeft, inputIsUtf8);
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    output.resize(produced);
    return output;
}

// Converts with a descriptor of its own.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view input, bool lossy,
                                   bool inputIsUtf8) {
    iconv_t cd = iconv_open(to, from);
    if (cd == kNoDescriptor)
        return std::nullopt;
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
    return ConvertWith(cd, input, lossy, inputIsUtf8);
}

std::optional<std::string> ConvertStrict(const char* to, const char* from, std::string_view input) {
    return Convert(to, from, input, false, false);
}

// Best-effort conversion: drops every character that cannot be converted.
std::string ConvertLossy(const char* to, const char* from, std::string_view input, bool inputIsUtf8) {
    return Convert(to, from, input, true, inputIsUtf8).value_or(std::string{});
}

constexpr unsigned char kFullWidthLead = 0xA3;  // GBK row of the full-width forms
constexpr std::string_view kIdeographicSpace = "\xA1\xA1";

}  // namespace

std::optional<std::string> TryUtf8ToGbk(std::string_view utf8) { return ConvertStrict("GBK", "UTF-8", utf8); }
Utf8ToGbkEncoder::Utf8ToGbkEncoder() : descriptor_(iconv_open("GBK", "UTF-8")) {}

Utf8ToGbkEncoder::~Utf8ToGbkEncoder() {
    if (descriptor_ != kNoDescriptor)
        iconv_close(descriptor_);
}

std::optional<std::string> Utf8ToGbkEncoder::TryEncode(std::string_view utf8) {
    if (descriptor_ == kNoDescriptor)
        return std::nullopt;
    return ConvertWith(descriptor_, utf8, false, true);
}

std::optional<std::string> TryGbkToUtf8(std::string_view gbk) { return ConvertStrict("UTF-8", "GBK", gbk); }
std::string Utf8ToGbk(std::string_view utf8) { return ConvertLossy("GBK", "UTF-8", utf8, true); }
std::string GbkToUtf8(std::string_view gbk) { return ConvertLossy("UTF-8", "GBK", gbk, false); }
std::string Big5ToUtf8(std::string_view big5) { return ConvertLossy("UTF-8", "CP950", big5, false); }

std::vector<std::string> SplitGbkCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t len = GbkCharLength(text, pos);
        characters.emplace_back(text.substr(pos, len));
        pos += len;
    }
    return characters;
}

std::string ToFullWidth(std::string_view gbk) {
    std::string result;
    result.reserve(gbk.size() * 2);
    for (std::size_t pos = 0; pos < gbk.size();) {
        std::size_t len = GbkCharLength(gbk, pos);
        auto c = static_cast<unsigned char>(gbk[pos]);
        if (len == 1 && c == ' ') {
            result += kIdeographicSpace;
        } else if (len == 1 && c >= 0x21 && c <= 0x7E) {
            result += static_cast<char>(kFullWidthLead);
            result += static_cast<char>(c + 0x80);
        } else {
            result.append(gbk.substr(pos, len));
        }
        pos += len;
    }
    return result;
}

std::string ToHalfWidth(std::string_view gbk) {
    std::string result;
    result.reserve(gbk.size());
    for (std::size_t pos = 0; pos < gbk.size();) {
        std::size_t len = GbkCharLength(gbk, pos);
        std::string_view piece = gbk.substr(pos, len);
        auto lead = static_cast<unsigned char>(piece[0]);
        auto trail = len == 2 ? static_cast<unsigned char>(piece[1]) : 0;
        if (piece == kIdeographicSpace)
            result += ' ';
        else if (len == 2 && lead == kFullWidthLead && trail >= 0xA1 && trail <= 0xFE)
            result += static_cast<char>(trail - 0x80);
        else
            result.append(piece);
        pos += len;
    }
    return result;
}

std::size_t FindCharacterAligned(std::string_view haystack, std::string_view needle) {
    for (std::size_t pos = 0; pos < haystack.size();) {
        if (haystack.compare(pos, needle.size(), needle) == 0)
            return pos;
        pos += static_cast<unsigned char>(haystack[pos]) >= 0x80 ? 2 : 1;
    }
    return std::string_view::npos;
}

}  // namespace qiming::core
