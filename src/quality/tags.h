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

// What two given-name characters make together: a word parents like in a name (Good), a known
// given name (Name), a frequent ordinary word (Common), a rarer noun, verb or function word
// (Plain), a word bad in a name, curated or with a dark sense (Bad), a word that names a place,
// person, office, organisation, animal, plant or object (Thing), or nothing known (None).
enum class PairKind : std::uint8_t { None, Good, Name, Common, Plain, Bad, Thing };

// The data files' names of the categories ("death", "food-joke", ...).
std::string_view NegativeName(Negative negative);
std::string_view WordCategoryName(WordCategory category);
std::string_view PairKindName(PairKind kind);  // "good", "name", ...; empty for None

// Words a child would be teased with for years: a name that sounds like one, even with other
// tones, is left out of the proposals.
bool IsTeasingCategory(WordCategory category);

}  // namespace qiming::quality
