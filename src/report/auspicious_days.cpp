#include "report/auspicious_days.h"

#include <array>

#include "calendar/calendar_facility.h"
#include "calendar/lunar_date_text.h"

namespace qiming::report {

namespace {

struct DayGod {
    const char* name;
    bool auspicious;
};

// The twelve gods in turn from 青龙.
constexpr std::array<DayGod, 12> kDayGods{{
    {"青龙", true},
    {"明堂", true},
    {"天刑", false},
    {"朱雀", false},
    {"金匮", true},
    {"天德", true},
    {"白虎", false},
    {"玉堂", true},
    {"天牢", false},
    {"玄武", false},
    {"司命", true},
    {"勾陈", false},
}};

constexpr int kBranches = 12;
constexpr int kBranchBytes = 3;  // one UTF-8 CJK character

int Modulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

const DayGod& GodOf(int monthBranch, int dayBranch) {
    return kDayGods[static_cast<std::size_t>(Modulo(dayBranch - AzureDragonBranch(monthBranch), kBranches))];
}

// Branch index of the second character of a pillar, or -1.
int BranchOfPillar(const std::string& pillar) {
    if (pillar.size() != 2 * kBranchBytes)
        return -1;
    const std::string branch = pillar.substr(kBranchBytes);
    for (int index = 0; index < kBranches; ++index)
        if (calendar::BranchName(index) == branch)
            return index;
    return -1;
}

std::string WeekdayName(const calendar::CivilDate& date) {
    static constexpr std::array<const char*, 7> kNames{"日", "一", "二", "三", "四", "五", "六"};
    // 1970-01-01 was a Thursday.
    const auto weekday = static_cast<std::size_t>(Modulo(static_cast<int>(calendar::DayNumberOf(date) % 7) + 4, 7));
    return std::string("星期") + kNames[weekday];
}

// The direction of 煞 on a day: 申子辰 south, 巳酉丑 east, 寅午戌 north, 亥卯未 west.
std::string EvilDirection(int dayBranch) {
    static constexpr std::array<const char*, 4> kByBranchModFour{"南", "东", "北", "西"};
    return kByBranchModFour[static_cast<std::size_t>(dayBranch % 4)];
}

}  // namespace

int AzureDragonBranch(int monthBranch) {
    // 寅申 months start at 子, 卯酉 at 寅, 辰戌 at 辰, 巳亥 at 午, 午子 at 申, 未丑 at 戌.
    return 2 * Modulo(monthBranch - 2, 6);
}

std::string DayGodName(int monthBranch, int dayBranch) { return GodOf(monthBranch, dayBranch).name; }

bool IsAuspiciousGod(int monthBranch, int dayBranch) { return GodOf(monthBranch, dayBranch).auspicious; }

std::vector<AuspiciousDay> AuspiciousDaysOf(int year) {
    std::vector<AuspiciousDay> days;
    const calendar::DayNumber first = calendar::DayNumberOf({year, 1, 1});
    const calendar::DayNumber last = calendar::DayNumberOf({year, 12, 31});
    for (calendar::DayNumber number = first; number <= last; ++number) {
        const calendar::CivilDate date = calendar::CivilDateOf(number);
        const calendar::FourPillars pillars = calendar::FourPillarsOf({date, 12, 0, 0});
        const int monthBranch = BranchOfPillar(pillars.month);
        const int dayBranch = BranchOfPillar(pillars.day);
        if (monthBranch < 0 || dayBranch < 0 || !IsAuspiciousGod(monthBranch, dayBranch))
            continue;
        days.push_back({date, DayGodName(monthBranch, dayBranch), dayBranch});
    }
    return days;
}

std::string AuspiciousDayLine(const AuspiciousDay& day) {
    const calendar::CivilDate& d = day.date;
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日  农历" +
           calendar::LunarDateText(calendar::LunarDateOf(d)) + "  " + WeekdayName(d) + "  冲" +
           calendar::AnimalOfBranch((day.dayBranch + 6) % kBranches) + " 煞" + EvilDirection(day.dayBranch);
}

std::string AuspiciousDaysTable(int year) {
    std::string table = std::to_string(year) + "年黄道吉日表";
    for (const AuspiciousDay& day : AuspiciousDaysOf(year))
        table += "\r\n" + AuspiciousDayLine(day);
    return table;
}

}  // namespace qiming::report
