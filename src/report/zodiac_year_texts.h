#pragma once
// The zodiac year fortunes: the twelve list items and where each animal's text is kept.
// Texts are UTF-8.

#include <string>
#include <string_view>

namespace qiming::report {

inline constexpr int kZodiacAnimals = 12;

// Item i (0 = 鼠 … 11 = 猪) of the list: "生肖鼠的2012年的运程 " (with its trailing space).
std::string ZodiacYearItem(int animal);

// The animal whose item is exactly `itemText`, or -1.
int ZodiacYearAnimalOf(std::string_view itemText);

// File name of an animal's text in the zodiac text folder: 01-rat.txt … 12-pig.txt.
std::string ZodiacYearTextFile(int animal);

}  // namespace qiming::report
