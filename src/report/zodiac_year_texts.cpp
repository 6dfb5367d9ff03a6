#include "report/zodiac_year_texts.h"

#include <array>

#include "calendar/sexagenary.h"

namespace qiming::report {

std::string ZodiacYearItem(int animal) {
    if (animal < 0 || animal >= kZodiacAnimals)
        return {};
    return "生肖" + calendar::AnimalOfBranch(animal) + "的2012年的运程 ";
}

int ZodiacYearAnimalOf(std::string_view itemText) {
    for (int animal = 0; animal < kZodiacAnimals; ++animal)
        if (itemText == ZodiacYearItem(animal))
            return animal;
    return -1;
}

std::string ZodiacYearTextFile(int animal) {
    static constexpr std::array<const char*, kZodiacAnimals> kNames{
        "rat", "ox", "tiger", "rabbit", "dragon", "snake", "horse", "goat", "monkey", "rooster", "dog", "pig"};
    if (animal < 0 || animal >= kZodiacAnimals)
        return {};
    const std::string number = std::to_string(animal + 1);
    return (animal < 9 ? "0" : "") + number + "-" + kNames[static_cast<std::size_t>(animal)] + ".txt";
}

}  // namespace qiming::report
