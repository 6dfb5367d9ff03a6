#pragma once
// What the page client does to a body before handing it back.
#include <string>
#include <string_view>

namespace qiming::web {

enum class PageDecoding : int {
    Raw = 0,   // the bytes as received
    Utf8 = 1,  // UTF-8 text, converted to GBK
    Big5 = 2,  // Big5 text, converted to GBK and from traditional to simplified characters
};

// The bytes up to the first zero byte: how a page is taken as GBK text.
std::string_view UpToFirstZero(std::string_view bytes);

// Big5 (code page 950) up to the first zero byte, converted to GBK, traditional characters
// mapped to simplified ones.
std::string Big5ToSimplifiedGbk(std::string_view big5);

std::string DecodePage(std::string_view body, PageDecoding decoding);

}  // namespace qiming::web
