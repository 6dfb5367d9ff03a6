#include "generation/pet_names.h"

#include <numeric>

#include "core/character_tables.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "generation/pet_verdicts.h"

namespace qiming::generation {

namespace {

core::Hanzi LittleCharacter() {
    static const core::Hanzi little = *core::Hanzi::FromUtf8("小");
    return little;
}

core::Hanzi ErCharacter() {
    static const core::Hanzi er = *core::Hanzi::FromUtf8("儿");
    return er;
}

// A piece of typed text as a character: the empty value (no element, no strokes) when it is none.
core::Hanzi PieceCharacter(std::string_view piece) { return core::Hanzi::FromGbk(piece).value_or(core::Hanzi{}); }

std::string JoinElements(const std::vector<core::Hanzi>& characters) {
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += core::ElementText(core::CharacterElement(characters[i]));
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
// The family name's strokes count when it is one character.
void JudgeCharacters(PetNameRow& row, const std::vector<core::Hanzi>& characters, std::string_view familyName) {
    std::vector<int> strokes;
    for (const core::Hanzi character : characters)
        strokes.push_back(core::CharacterStrokes(character));
    row.elements = JoinElements(characters);
    row.strokes = StrokeSumText(strokes);
    row.total = core::CharacterStrokes(PieceCharacter(familyName)) + std::accumulate(strokes.begin(), strokes.end(), 0);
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
std::vector<core::Hanzi> TypedCharacters(std::string_view typed) {
    const auto piece = [&](std::size_t at) { return PieceCharacter(typed.substr(at, 2)); };
    if (typed.size() <= 2)
        return {PieceCharacter(typed)};
    if (typed.size() <= 4)
        return {piece(0), piece(typed.size() - 2)};
    return {piece(0), piece(2), piece(4)};
}

}  // namespace

int PetRowCount(PetPattern pattern) { return pattern == PetPattern::DoubledA ? 360 : 300; }

core::Hanzi DrawPetCharacter(RandomEngine& random) { return DrawPoolCharacter(core::PetNamePool(), random); }

PetNameRow BuildPetRow(PetPattern pattern, int number, core::Hanzi a, std::string_view familyName) {
    std::vector<core::Hanzi> characters;
    std::string name;
    switch (pattern) {
        case PetPattern::DoubledA:
            characters = {a, a};
            name = a.Gbk() + a.Gbk();
            break;
        case PetPattern::LittleA:
            characters = {LittleCharacter(), a};
            name = LittleCharacter().Gbk() + a.Gbk();
            break;
        case PetPattern::AWithEr:
            characters = {a, ErCharacter()};
            name = a.Gbk() + ' ' + ErCharacter().Gbk();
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
