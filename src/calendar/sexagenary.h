#pragma once
// The sexagenary (干支) cycle, the zodiac animals and the 纳音 names.
// Texts are UTF-8.

#include <string>
#include <string_view>

namespace qiming::calendar {

inline constexpr int kCycleLength = 60;

// n = 1..60 -> two-character pair, 1 = 甲子; empty outside 1..60.
std::string SexagenaryName(int n);

// Pair text -> its number 1..60, or 0 for anything else.
int SexagenaryNumber(std::string_view pair);

// Index 0..59 (0 = 甲子) of a stem 0..9 and branch 0..11 of equal parity.
int CycleIndexOf(int stem, int branch);

// Year number -> animal at position (year - 4) mod 12 of 鼠牛虎兔龙蛇马羊猴鸡狗猪.
std::string ZodiacAnimalOf(int year);

// Animal of the branch 0..11 (子 = 鼠).
std::string AnimalOfBranch(int branch);

// Pair -> its three-character 纳音 name; empty for anything else.
std::string NayinOf(std::string_view pair);

// Stem characters 甲..癸 and branch characters 子..亥, by index.
std::string StemName(int stem);
std::string BranchName(int branch);

}  // namespace qiming::calendar
