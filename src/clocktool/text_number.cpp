#include "clocktool/text_number.h"

#include <climits>

namespace qiming::clocktool {

int LeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > INT_MAX) {
            value = INT_MAX;
        }
    }
    // A fraction after the digits is dropped: truncation toward zero.
    return static_cast<int>(negative ? -value : value);
}

}  // namespace qiming::clocktool
