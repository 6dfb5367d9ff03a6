#pragma once
// The five grids (五格), their luck categories, the three talents and the score of a name.
// Names are GBK text.
#include <string>
#include <string_view>

#include "core/three_talents.h"

namespace qiming::core {

// Stored in the order heaven, earth, outer, total, person. `valid` is false for a name of
// a length other than two, three or four characters: then every grid is empty.
struct FiveGrids {
    int heaven = 0;
    int earth = 0;
    int outer = 0;
    int total = 0;
    int person = 0;
    bool valid = false;
};

enum class LuckCategory : unsigned char { None, GreatLuck, HalfLuck, Luck, Ill, GreatIll };

FiveGrids ComputeFiveGrids(std::string_view fullName);
// "heaven,person,earth,outer,total", or empty for an invalid name.
std::string FiveGridsText(std::string_view fullName);

// Category of a grid number given as text, by the 81-number table: the number is written
// with a leading 0 when it is 9 or less (an empty text becomes "0", found everywhere:
// 大凶); the last category text holding it wins. Returns the GBK category text or empty.
std::string LuckCategoryOf(std::string_view numberText);
LuckCategory LuckCategoryOfNumber(int number);
LuckCategory LuckCategoryOfText(std::string_view numberText);
const std::string& LuckCategoryText(LuckCategory category);

// A grid number reduced to 1-10 (11 or more: last digit, 0 read as 10).
int TalentNumber(int grid);
// 1,2 木; 3,4 火; 5,6 土; 7,8 金; 9,10 水; anything else no element.
Element TalentElementOf(int talentNumber);
// Heaven, person and earth elements joined, e.g. 土金火 (GBK); empty for an invalid name.
std::string ThreeTalentsKey(const FiveGrids& grids);

// Score 5-100 of a full name; `verdicts` gives the three-talents verdicts (an empty table
// when there is no database: no three-talents penalty).
int ScoreName(std::string_view fullName, const ThreeTalentsTable& verdicts);

}  // namespace qiming::core
