#pragma once
// The fortune tables of data/fortune, read once from the built-in copies. Texts are UTF-8.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::fortune {

// One row of a pair table; `relation` only in the zodiac table.
struct PairReading {
    std::string relation;
    std::string verdict;
    int score = 0;
    std::string text;
};

// The twelve signs, the twelve animals (子 to 亥) and the four blood types, in the order
// of the tools' lists.
const std::vector<std::string>& ConstellationNames();
const std::vector<std::string>& AnimalNames();
const std::vector<std::string>& BloodTypeNames();

// The reading of a pair; nullptr when either value is not in its list.
const PairReading* ConstellationPair(std::string_view own, std::string_view partner);
const PairReading* ZodiacPair(std::string_view own, std::string_view partner);
const PairReading* BloodTypePair(std::string_view own, std::string_view partner);

struct WhorlReading {
    std::string title;  // the line of the rhyme
    std::string text;
};
// By the number of whorls 0..10; nullptr outside.
const WhorlReading* WhorlCountReading(int whorls);

struct FingerReading {
    std::string finger;  // 左手拇指 … 右手小指
    std::string whorlText;
    std::string loopText;
};
// The ten fingers, left thumb to right little finger.
const std::vector<FingerReading>& FingerReadings();

// A god of a day: 建除 officer (grade 吉 or 凶, with 宜 and 忌) or 黄道/黑道 god.
struct DayGodRow {
    std::string god;
    std::string grade;  // 建除: 吉 / 凶; 黄道 gods: 黄道 / 黑道
    std::string goodFor;
    std::string badFor;
    std::string text;
};
// In cycle order: 建 除 满 平 定 执 破 危 成 收 开 闭.
const std::vector<DayGodRow>& JianchuGods();
// In cycle order from 青龙.
const std::vector<DayGodRow>& YellowPathGods();

struct YearRelationRow {
    std::string relation;  // 值太岁 冲太岁 刑太岁 害太岁 破太岁 六合 三合 平
    std::string grade;
    std::string text;
};
const YearRelationRow* YearRelation(std::string_view relation);
// The temperament of animal 0..11 (鼠 … 猪); empty outside.
std::string AnimalTrait(int animal);

}  // namespace qiming::fortune
