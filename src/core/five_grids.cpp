#include "core/five_grids.h"

#include <array>
#include <charconv>

#include "core/lookups.h"
#include "core/text.h"

namespace qiming::core {

namespace {

constexpr int kCategories = 6;
constexpr int kHighestNumber = 81;

// The 81-number table, searched in this order (the last text holding a number wins).
const std::array<std::pair<LuckCategory, std::string>, 5>& CategoryTexts() {
    static const std::array<std::pair<LuckCategory, std::string>, 5> texts = {{
        {LuckCategory::GreatLuck, Utf8ToGbk("01，03，05，11，13，15，16，18，21，23，24，25，31，32，33，35，37，39，41"
                                            "，48，52，55，57，61，63，65，67，81")},
        {LuckCategory::HalfLuck, Utf8ToGbk("06，17，26，27，29，30，38，49，58，71，72，75，77")},
        {LuckCategory::Luck, Utf8ToGbk("07，08")},
        {LuckCategory::Ill, Utf8ToGbk("04，09，10，12，14，19，20，22，28，36，40，42，43，44，46，50，51，53，54，56，"
                                      "59，60，62，64，66，68，69，70，73，74，76，78，79，80")},
        {LuckCategory::GreatIll, Utf8ToGbk("02，34")},
    }};
    return texts;
}

// Penalties of the person, earth, total and outer grids by category (None first).
constexpr std::array<int, kCategories> kPersonPenalty = {0, 0, 1, 0, 12, 19};
constexpr std::array<int, kCategories> kEarthPenalty = {0, 0, 1, 0, 12, 17};
constexpr std::array<int, kCategories> kTotalPenalty = {0, 0, 1, 0, 11, 13};
constexpr std::array<int, kCategories> kOuterPenalty = {0, 0, 1, 0, 12, 17};

int Penalty(const std::array<int, kCategories>& table, LuckCategory category) {
    return table[static_cast<int>(category)];
}

}  // namespace

FiveGrids ComputeFiveGrids(std::string_view fullName) {
    auto s = [&](int n) { return CharacterStrokes(Hanzi::FromGbk(fullName.substr(2 * n - 2, 2)).value_or(Hanzi{})); };
    FiveGrids g;
    switch (fullName.size()) {
        case 4:
            g = {.heaven = s(1) + 1, .earth = s(2) + 1, .outer = 2, .total = s(1) + s(2), .person = s(1) + s(2)};
            break;
        case 6:
            g = {.heaven = s(1) + 1,
                 .earth = s(2) + s(3),
                 .outer = s(3) + 1,
                 .total = s(1) + s(2) + s(3),
                 .person = s(1) + s(2)};
            break;
        case 8:
            g = {.heaven = s(1) + s(2),
                 .earth = s(3) + s(4),
                 .outer = s(1) + s(4),
                 .total = s(1) + s(2) + s(3) + s(4),
                 .person = s(2) + s(3)};
            break;
        default: return {};
    }
    g.valid = true;
    return g;
}

std::string FiveGridsText(std::string_view fullName) {
    FiveGrids g = ComputeFiveGrids(fullName);
    if (!g.valid)
        return {};
    return std::to_string(g.heaven) + ',' + std::to_string(g.person) + ',' + std::to_string(g.earth) + ',' +
           std::to_string(g.outer) + ',' + std::to_string(g.total);
}

LuckCategory LuckCategoryOfText(std::string_view numberText) {
    long number = 0;
    std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    std::string key = number <= 9 ? "0" + std::string(numberText) : std::string(numberText);
    LuckCategory category = LuckCategory::None;
    for (const auto& [candidate, text] : CategoryTexts())
        if (FindCharacterAligned(text, key) != std::string_view::npos)
            category = candidate;
    return category;
}

LuckCategory LuckCategoryOfNumber(int number) {
    static const auto table = [] {
        std::array<LuckCategory, kHighestNumber + 1> result{};
        for (int n = 0; n <= kHighestNumber; ++n)
            result[n] = LuckCategoryOfText(std::to_string(n));
        return result;
    }();
    return (number >= 0 && number <= kHighestNumber) ? table[number] : LuckCategoryOfText(std::to_string(number));
}

const std::string& LuckCategoryText(LuckCategory category) {
    static const std::array<std::string, kCategories> texts = {std::string{},   Utf8ToGbk("大吉"), Utf8ToGbk("半吉"),
                                                               Utf8ToGbk("吉"), Utf8ToGbk("凶"),   Utf8ToGbk("大凶")};
    return texts[static_cast<int>(category)];
}

std::string LuckCategoryOf(std::string_view numberText) { return LuckCategoryText(LuckCategoryOfText(numberText)); }

int TalentNumber(int grid) {
    if (grid <= 10)
        return grid;
    int digit = grid % 10;
    return digit == 0 ? 10 : digit;
}

Element TalentElementOf(int talentNumber) {
    switch (talentNumber) {
        case 1:
        case 2: return Element::Wood;
        case 3:
        case 4: return Element::Fire;
        case 5:
        case 6: return Element::Earth;
        case 7:
        case 8: return Element::Metal;
        case 9:
        case 10: return Element::Water;
        default: return Element::None;
    }
}

std::string ThreeTalentsKey(const FiveGrids& grids) {
    if (!grids.valid)
        return {};
    return ElementText(TalentElementOf(TalentNumber(grids.heaven))) +
           ElementText(TalentElementOf(TalentNumber(grids.person))) +
           ElementText(TalentElementOf(TalentNumber(grids.earth)));
}

int ScoreName(std::string_view fullName, const ThreeTalentsTable& verdicts) {
    FiveGrids g = ComputeFiveGrids(fullName);
    if (!g.valid) {
        // Every empty grid reads as 大凶 and the empty key finds no verdict.
        auto ill = LuckCategoryOfText({});
        return 100 - Penalty(kPersonPenalty, ill) - Penalty(kEarthPenalty, ill) - Penalty(kTotalPenalty, ill) -
               Penalty(kOuterPenalty, ill);
    }
    int sum = verdicts.PenaltyOf(TalentElementOf(TalentNumber(g.heaven)), TalentElementOf(TalentNumber(g.person)),
                                 TalentElementOf(TalentNumber(g.earth)));
    sum += Penalty(kPersonPenalty, LuckCategoryOfNumber(g.person));
    sum += Penalty(kEarthPenalty, LuckCategoryOfNumber(g.earth));
    sum += Penalty(kTotalPenalty, LuckCategoryOfNumber(g.total));
    if (fullName.size() != 4)
        sum += Penalty(kOuterPenalty, LuckCategoryOfNumber(g.outer));
    return 100 - sum;
}

}  // namespace qiming::core
