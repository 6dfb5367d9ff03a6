#pragma once
// Numbers typed into boxes, read the lenient way the clock tool reads them.

#include <string_view>

namespace qiming::clocktool {

// The number at the start of a text (blanks skipped, an optional sign, digits,
// an optional fraction), truncated toward zero; 0 when the text does not start
// with a number.
int LeadingNumber(std::string_view text);

}  // namespace qiming::clocktool
