#pragma once
// Pet names (小名) of page 取小名: three patterns built around a drawn character A, and the
// evaluation of a typed pet name. Every row is judged by the total of the family name's
// strokes and the pet name's strokes in the 81-number scheme. Texts are GBK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/pool_draw.h"

namespace qiming::generation {

enum class PetPattern {
    DoubledA,  // 【AA型】 A followed by A, e.g. 贝贝
    LittleA,   // 【小A型】 小 followed by A, e.g. 小宇
    AWithEr,   // 【A儿型】 A, one blank, 儿, e.g. 花 儿
};

// One row of the pet-name list (columns 序号 小名 读音 五行 康熙笔画 评价 吉凶).
struct PetNameRow {
    int number = 0;
    std::string name;      // the pet name
    std::string pinyin;    // PinyinText with blanks
    std::string elements;  // element of each character, joined by one blank
    std::string strokes;   // s1+s2=sum, or a single character's strokes alone
    std::string verdict;   // PetVerdictText of the total
    std::string luck;      // LuckCategoryOf of the total
    int total = 0;         // family name's strokes + the pet name's strokes
};

// Rows one run of a pattern lists: 360 for AA型, 300 for the other two.
int PetRowCount(PetPattern pattern);

// One character drawn uniformly from the whole PetNamePool.
core::Hanzi DrawPetCharacter(RandomEngine& random);

// The row of a pattern for the drawn character `a`.
PetNameRow BuildPetRow(PetPattern pattern, int number, core::Hanzi a, std::string_view familyName);

// One run of a pattern: PetRowCount rows numbered from 1, each with a fresh draw.
std::vector<PetNameRow> FillPetNames(PetPattern pattern, std::string_view familyName, RandomEngine& random);

// The single row for a typed pet name (number 1), nothing for an empty text. Names of up to
// six bytes (one to three characters) are judged; a longer name keeps only number, name
// and reading.
std::optional<PetNameRow> EvaluateCustomPetName(std::string_view typed, std::string_view familyName);

// Verdict text of the numbers 1 to 81; empty for any other number.
std::string PetVerdictText(int number);

// What a double click copies: name, reading, verdict and category joined by two blanks.
std::string CopyPetRow(const PetNameRow& row);

}  // namespace qiming::generation
