#include "generation/pet_names.h"

#include <numeric>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "generation/pet_verdicts.h"

namespace qiming::generation {

namespace {

const std::string& LittleCharacter() {
    static const std::string little = core::Utf8ToGbk("小");
    return little;
}

const std::string& ErCharacter() {
    static const std::string er = core::Utf8ToGbk("儿");
    return er;
}

std::string JoinElements(const std::vector<std::string>& characters) {
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += core::CharacterElement(characters[i]);
    }
    return text;
}

// "s" for one character, else "s1+s2(+s3)=sum".
std::string StrokeSumText(const std::vector<int>& strokes) {
    const int sum = std::accumulate(strokes.begin(), strokes.end(), 0);
    if (strokes.size() == 1)
        return std::to_string(sum);
    std::string text;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (i > 0)
            text += '+';
        text += std::to_string(strokes[i]);
    }
    return text + '=' + std::to_string(sum);
}

// Fills the judged columns of a row from the characters that count.
void JudgeCharacters(PetNameRow& row, const std::vector<std::string>& characters, std::string_view familyName) {
    std::vector<int> strokes;
    for (const std::string& character : characters)
        strokes.push_back(core::CharacterStrokes(character));
    row.elements = JoinElements(characters);
    row.strokes = StrokeSumText(strokes);
    row.total = core::CharacterStrokes(familyName) + std::accumulate(strokes.begin(), strokes.end(), 0);
    row.verdict = PetVerdictText(row.total);
    row.luck = core::LuckCategoryOf(std::to_string(row.total));
}

PetNameRow NamedRow(int number, std::string name) {
    PetNameRow row;
    row.number = number;
    row.pinyin = core::PinyinText(name, true);
    row.name = std::move(name);
    return row;
}

// The characters of a typed name of up to six bytes, cut by its byte length: one character
// (1-2 bytes), the first and the last two bytes (3-4), or bytes 1-2, 3-4 and 5-6 (5-6).
std::vector<std::string> TypedCharacters(std::string_view typed) {
    if (typed.size() <= 2)
        return {std::string(typed)};
    if (typed.size() <= 4)
        return {std::string(typed.substr(0, 2)), std::string(typed.substr(typed.size() - 2))};
    return {std::string(typed.substr(0, 2)), std::string(typed.substr(2, 2)), std::string(typed.substr(4, 2))};
}

}  // namespace

int PetRowCount(PetPattern pattern) { return pattern == PetPattern::DoubledA ? 360 : 300; }

std::string DrawPetCharacter(RandomEngine& random) { return DrawPoolCharacter(core::PetNamePool(), random); }

PetNameRow BuildPetRow(PetPattern pattern, int number, std::string_view a, std::string_view familyName) {
    const std::string drawn(a);
    std::vector<std::string> characters;
    std::string name;
    switch (pattern) {
        case PetPattern::DoubledA:
            characters = {drawn, drawn};
            name = drawn + drawn;
            break;
        case PetPattern::LittleA:
            characters = {LittleCharacter(), drawn};
            name = LittleCharacter() + drawn;
            break;
        case PetPattern::AWithEr:
            characters = {drawn, ErCharacter()};
            name = drawn + ' ' + ErCharacter();
            break;
    }
    PetNameRow row = NamedRow(number, std::move(name));
    JudgeCharacters(row, characters, familyName);
    return row;
}

std::vector<PetNameRow> FillPetNames(PetPattern pattern, std::string_view familyName, RandomEngine& random) {
    std::vector<PetNameRow> rows;
    const int count = PetRowCount(pattern);
    rows.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number)
        rows.push_back(BuildPetRow(pattern, number, DrawPetCharacter(random), familyName));
    return rows;
}

std::optional<PetNameRow> EvaluateCustomPetName(std::string_view typed, std::string_view familyName) {
    if (typed.empty())
        return std::nullopt;
    PetNameRow row = NamedRow(1, std::string(typed));
    if (typed.size() <= 6)
        JudgeCharacters(row, TypedCharacters(typed), familyName);
    return row;
}

std::string PetVerdictText(int number) {
    if (number < 1 || number > kPetVerdictCount)
        return {};
    return core::Utf8ToGbk(PetVerdictsUtf8()[static_cast<std::size_t>(number - 1)]);
}

std::string CopyPetRow(const PetNameRow& row) {
    return row.name + "  " + row.pinyin + "  " + row.verdict + "  " + row.luck;
}

}  // namespace qiming::generation
