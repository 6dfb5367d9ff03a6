#pragma once
// The almanac of any year: for each day the 建除 officer, the 黄道/黑道 god, the clashing
// animal and the day pillar; and the year's outlook of each animal by its branch's
// relation to the year's branch (太岁). Texts are UTF-8; lines are separated by CR LF.
#include <optional>
#include <string>

#include "calendar/civil_time.h"

namespace qiming::fortune {

// Index 0..11 of the 建除 officer (建 = 0 … 闭 = 11) of a day of branch `dayBranch` in a
// solar-term month of branch `monthBranch` (子 = 0): 建 falls on the month's own branch.
int JianchuIndex(int monthBranch, int dayBranch);

struct AlmanacDay {
    calendar::CivilDate date;
    std::string dayPillar;    // e.g. 甲辰
    int jianchu = 0;          // JianchuIndex of the day
    int yellowPathGod = 0;    // 0 = 青龙 … 11 = 勾陈
    bool yellowPath = false;  // the god is 黄道
    int dayBranch = 0;
};

// The almanac entry of a day; nothing outside the calendar's days.
std::optional<AlmanacDay> AlmanacDayOf(const calendar::CivilDate& date);

// One line: the 黄道吉日 line of the day (date, lunar date, weekday, 冲煞), its day pillar,
// officer and grade, its god and path, then 宜 and 忌.
std::string AlmanacLine(const AlmanacDay& day);

// "<year>年黄道吉日表（建除十二神、黄道黑道、冲煞、日柱）" then one line per day of the year that
// is 黄道 and whose officer is graded 吉.
std::string YearAlmanac(int year);

// Relation of animal branch `animal` to the year's branch: 值太岁, 冲太岁, 刑太岁, 害太岁,
// 破太岁, 六合, 三合 or 平 (the first that applies, in that order).
std::string TaiSuiRelation(int yearBranch, int animal);

// The year's outlook for animal 0..11 (鼠 … 猪) in the 干支 year that holds `date` (the
// year turns at 立春): a title, the relation with its grade, the animal's temperament and
// the relation's text. Empty outside the calendar.
std::string ZodiacYearOutlook(const calendar::CivilDate& date, int animal);

}  // namespace qiming::fortune
