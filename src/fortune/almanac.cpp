#include "fortune/almanac.h"

#include <array>
#include <utility>

#include "calendar/calendar_facility.h"
#include "fortune/fortune_tables.h"
#include "report/auspicious_days.h"

namespace qiming::fortune {

namespace {

constexpr int kBranches = 12;
constexpr std::size_t kCharacterBytes = 3;  // one UTF-8 CJK character

int Modulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

// Branch index of the second character of a pillar, or -1.
int BranchOfPillar(const std::string& pillar) {
    if (pillar.size() != 2 * kCharacterBytes)
        return -1;
    for (int branch = 0; branch < kBranches; ++branch)
        if (calendar::BranchName(branch) == pillar.substr(kCharacterBytes))
            return branch;
    return -1;
}

bool Punish(int a, int b) {
    static constexpr std::array<std::pair<int, int>, 7> kPairs{
        {{0, 3}, {2, 5}, {5, 8}, {2, 8}, {1, 10}, {10, 7}, {1, 7}}};  // 子卯, 寅巳申, 丑戌未
    for (const auto& [x, y] : kPairs)
        if ((a == x && b == y) || (a == y && b == x))
            return true;
    return false;
}

bool Break(int a, int b) {
    static constexpr std::array<std::pair<int, int>, 6> kPairs{
        {{0, 9}, {3, 6}, {4, 1}, {7, 10}, {2, 11}, {5, 8}}};  // 子酉 卯午 辰丑 未戌 寅亥 巳申
    for (const auto& [x, y] : kPairs)
        if ((a == x && b == y) || (a == y && b == x))
            return true;
    return false;
}

const DayGodRow* Row(const std::vector<DayGodRow>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

int JianchuIndex(int monthBranch, int dayBranch) { return Modulo(dayBranch - monthBranch, kBranches); }

std::optional<AlmanacDay> AlmanacDayOf(const calendar::CivilDate& date) {
    // The day's pillar at noon (the day pillar turns at 23:00); the month's at the day's
    // last minute, so that the day on which a 节 falls belongs to the new month.
    const calendar::FourPillars pillars = calendar::FourPillarsOf({date, 12, 0, 0});
    const int monthBranch = BranchOfPillar(calendar::FourPillarsOf({date, 23, 59, 0}).month);
    const int dayBranch = BranchOfPillar(pillars.day);
    if (monthBranch < 0 || dayBranch < 0)
        return std::nullopt;
    return AlmanacDay{date,
                      pillars.day,
                      JianchuIndex(monthBranch, dayBranch),
                      Modulo(dayBranch - report::AzureDragonBranch(monthBranch), kBranches),
                      report::IsAuspiciousGod(monthBranch, dayBranch),
                      dayBranch};
}

std::string AlmanacLine(const AlmanacDay& day) {
    std::string line = report::AuspiciousDayLine({day.date, {}, day.dayBranch}) + "  " + day.dayPillar + "日";
    if (const DayGodRow* officer = Row(JianchuGods(), day.jianchu))
        line += "  " + officer->god + "日（" + officer->grade + "）";
    if (const DayGodRow* god = Row(YellowPathGods(), day.yellowPathGod))
        line += "  " + god->god + "（" + god->grade + "）";
    if (const DayGodRow* officer = Row(JianchuGods(), day.jianchu))
        line += "  宜：" + officer->goodFor + "  忌：" + officer->badFor;
    return line;
}

std::string YearAlmanac(int year) {
    std::string table = std::to_string(year) + "年黄道吉日表（建除十二神、黄道黑道、冲煞、日柱）";
    const calendar::DayNumber last = calendar::DayNumberOf({year, 12, 31});
    for (calendar::DayNumber number = calendar::DayNumberOf({year, 1, 1}); number <= last; ++number) {
        const auto day = AlmanacDayOf(calendar::CivilDateOf(number));
        const DayGodRow* officer = day ? Row(JianchuGods(), day->jianchu) : nullptr;
        if (day && day->yellowPath && officer && officer->grade == "吉")
            table += "\r\n" + AlmanacLine(*day);
    }
    return table;
}

std::string TaiSuiRelation(int yearBranch, int animal) {
    const int a = Modulo(animal, kBranches);
    const int y = Modulo(yearBranch, kBranches);
    if (a == y)
        return "值太岁";
    if (Modulo(a - y, kBranches) == 6)
        return "冲太岁";
    if (Punish(a, y))
        return "刑太岁";
    if (Modulo(a + y, kBranches) == 7)
        return "害太岁";
    if (Break(a, y))
        return "破太岁";
    if (Modulo(a + y, kBranches) == 1)
        return "六合";
    if (a % 4 == y % 4)
        return "三合";
    return "平";
}

std::string ZodiacYearOutlook(const calendar::CivilDate& date, int animal) {
    // The year of the 干支 calendar turns on the day of 立春.
    const std::string yearPillar = calendar::FourPillarsOf({date, 23, 59, 0}).year;
    const int yearBranch = BranchOfPillar(yearPillar);
    if (yearBranch < 0 || animal < 0 || animal >= kBranches)
        return {};
    const calendar::CivilDate lichun = calendar::SolarTermMoment(date.year, 1).date;
    const int lichunYear = calendar::DayNumberOf(date) < calendar::DayNumberOf(lichun) ? date.year - 1 : date.year;
    const std::string name = calendar::AnimalOfBranch(animal);
    const std::string relation = TaiSuiRelation(yearBranch, animal);
    const YearRelationRow* row = YearRelation(relation);
    std::string text = "属" + name + "的人" + std::to_string(lichunYear) + "年（" + yearPillar + "年，" +
                       calendar::AnimalOfBranch(yearBranch) + "年）运程\r\n\r\n";
    text += "与太岁的关系：" + relation + (row ? "（" + row->grade + "）" : std::string()) + "\r\n\r\n";
    text += "生肖性格：" + AnimalTrait(animal) + "\r\n\r\n";
    text += "流年运势：" + (row ? row->text : std::string());
    return text;
}

}  // namespace qiming::fortune
