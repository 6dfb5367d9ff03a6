#pragma once
// The categories the name-quality data uses for characters and words.
#include <cstdint>
#include <string_view>

namespace qiming::quality {

// Why a character is not used in a given name.
enum class Negative : std::uint8_t { None, Death, Illness, Disaster, Crime, Vulgar, Ugly, Mean, Plain };

// What kind of unwanted word a name may sound like.
enum class WordCategory : std::uint8_t { Vulgar, Illness, Insult, Death, Disaster, Crime, FoodJoke, AnimalJoke, Other };

enum class SexLean : std::uint8_t { Either, Masculine, Feminine };

// The data files' names of the categories ("death", "food-joke", ...).
std::string_view NegativeName(Negative negative);
std::string_view WordCategoryName(WordCategory category);

// Words a child would be teased with for years: a name that sounds like one, even with other
// tones, is left out of the proposals.
bool IsTeasingCategory(WordCategory category);

}  // namespace qiming::quality
