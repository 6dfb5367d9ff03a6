#include "web/url_encoding.h"

namespace qiming::web {

namespace {

bool IsPlain(unsigned char c) {
    return c == ',' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

}  // namespace

std::string UrlEncodeGbk(std::string_view text, KeepPlain keepPlain) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (keepPlain == KeepPlain::Yes && IsPlain(byte)) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += kHexDigits[byte >> 4];
        encoded += kHexDigits[byte & 0x0F];
    }
    return encoded;
}

std::string UrlDecodeGbk(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        char high = i + 1 < text.size() ? text[i + 1] : '0';
        char low = i + 2 < text.size() ? text[i + 2] : '0';
        decoded += static_cast<char>(HexValue(high) * 16 + HexValue(low));
        i += 2;
    }
    return decoded;
}

}  // namespace qiming::web
