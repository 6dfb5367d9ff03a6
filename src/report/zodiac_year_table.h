#pragma once
// The table of years by zodiac animal and earthly branch. Texts are UTF-8.

#include <string>

namespace qiming::report {

inline constexpr int kZodiacTableFirstYear = 1900;
inline constexpr int kZodiacTableLastYear = 2103;

// A line of the twelve animals 鼠 … 猪 joined by three spaces, a line of the twelve
// branches 子 … 亥 likewise, then the years 1900 to 2103 in rows of twelve joined by one
// space (column j holds the years with (year - 1900) mod 12 = j). Every line ends in one
// space before its "\r\n".
std::string ZodiacYearTable();

}  // namespace qiming::report
