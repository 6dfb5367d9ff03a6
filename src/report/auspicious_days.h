#pragma once
// 黄道 and 黑道 days: each day is ruled by one of twelve day gods, counted from 青龙 on a
// branch fixed by the month's branch (the month turns at each 节 term). Six gods are
// 黄道 (auspicious). Texts are UTF-8.

#include <string>
#include <vector>

#include "calendar/civil_time.h"

namespace qiming::report {

struct AuspiciousDay {
    calendar::CivilDate date;
    std::string dayGod;  // e.g. 青龙
    int dayBranch = 0;   // 0 = 子
};

// Branch 0..11 (0 = 子) of the god 青龙 in a month of branch `monthBranch`.
int AzureDragonBranch(int monthBranch);

// Name of the god ruling a day of branch `dayBranch` in a month of branch `monthBranch`,
// and whether that god is 黄道.
std::string DayGodName(int monthBranch, int dayBranch);
bool IsAuspiciousGod(int monthBranch, int dayBranch);

// The 黄道 days of a civil year, in date order; empty outside the covered days.
std::vector<AuspiciousDay> AuspiciousDaysOf(int year);

// One line: solar date, lunar date, weekday, clashing animal and direction, e.g.
// "2012年1月3日  农历十二月初十  星期二  冲马 煞南".
std::string AuspiciousDayLine(const AuspiciousDay& day);

// "<year>年黄道吉日表" followed by one line per 黄道 day, lines separated by "\r\n".
std::string AuspiciousDaysTable(int year);

}  // namespace qiming::report
