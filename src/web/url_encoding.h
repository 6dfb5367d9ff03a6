#pragma once
// Percent-encoding of GBK form values.
#include <string>
#include <string_view>

namespace qiming::web {

enum class KeepPlain : bool { No = false, Yes = true };

// Every byte written as "%" and two upper-case hexadecimal digits; with KeepPlain::Yes
// the bytes "," "-" "." "/", digits and ASCII letters are copied unchanged.
std::string UrlEncodeGbk(std::string_view text, KeepPlain keepPlain = KeepPlain::No);

// "%" and the two characters after it become one byte read as hexadecimal (either case);
// every other byte is copied.
std::string UrlDecodeGbk(std::string_view text);

}  // namespace qiming::web
