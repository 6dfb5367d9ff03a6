#include "clocktool/lunar_month_grid.h"

#include <algorithm>

#include <array>

#include "calendar/lunar_names.h"
#include "calendar/solar_terms.h"
#include "clocktool/date_time_text.h"

namespace qiming::clocktool {
namespace {

struct Festival {
    int month;
    int day;
    const char* name;
};

constexpr std::array<Festival, 8> kLunarFestivals = {{
    {1, 1, "春节"},
    {1, 15, "元宵节"},
    {5, 5, "端午节"},
    {7, 7, "七夕"},
    {7, 15, "中元节"},
    {8, 15, "中秋节"},
    {9, 9, "重阳节"},
    {12, 8, "腊八节"},
}};

constexpr std::array<Festival, 3> kGregorianFestivals = {{
    {1, 1, "元旦"},
    {5, 1, "劳动节"},
    {10, 1, "国庆节"},
}};

std::string FestivalOn(const auto& festivals, int month, int day) {
    for (const Festival& festival : festivals) {
        if (festival.month == month && festival.day == day) {
            return festival.name;
        }
    }
    return {};
}

std::string SolarTermOn(const calendar::CivilDate& date) {
    if (date.year < calendar::kFirstTermYear || date.year > calendar::kLastTermYear) {
        return {};
    }
    for (int k = 1; k <= calendar::kSolarTermCount; ++k) {
        if (calendar::SolarTermMoment(date.year, k).date == date) {
            return calendar::SolarTermName(k);
        }
    }
    return {};
}

bool IsNewYearsEve(const calendar::CivilDate& date, const calendar::LunarDate& lunar) {
    if (lunar.month != 12 || lunar.leap) {
        return false;
    }
    const calendar::CivilDate next = calendar::CivilDateOf(calendar::DayNumberOf(date) + 1);
    return calendar::LunarDateOf(next).month == 1;
}

std::string LunarFestivalOn(const calendar::CivilDate& date, const calendar::LunarDate& lunar) {
    if (lunar.leap) {
        return {};
    }
    if (IsNewYearsEve(date, lunar)) {
        return "除夕";
    }
    return FestivalOn(kLunarFestivals, lunar.month, lunar.day);
}

}  // namespace

std::string LunarMonthTitle(int month, bool leap) {
    return (leap ? "闰" : "") + calendar::LunarMonthName(month) + "月";
}

LunarCell LunarCellOf(const calendar::CivilDate& date) {
    LunarCell cell{date, true, {}, LunarCellKind::kDay};
    const calendar::LunarDate lunar = calendar::LunarDateOf(date);
    if (lunar.year == 0) {
        return cell;
    }
    if (std::string festival = LunarFestivalOn(date, lunar); !festival.empty()) {
        cell.lunarText = festival;
        cell.kind = LunarCellKind::kFestival;
    } else if (std::string term = SolarTermOn(date); !term.empty()) {
        cell.lunarText = term;
        cell.kind = LunarCellKind::kSolarTerm;
    } else if (lunar.day == 1) {
        cell.lunarText = LunarMonthTitle(lunar.month, lunar.leap);
        cell.kind = LunarCellKind::kMonthStart;
    } else if (std::string gregorian = FestivalOn(kGregorianFestivals, date.month, date.day); !gregorian.empty()) {
        cell.lunarText = gregorian;
        cell.kind = LunarCellKind::kFestival;
    } else {
        cell.lunarText = calendar::LunarDayName(lunar.day);
    }
    return cell;
}

std::vector<LunarCell> MonthGrid(int year, int month) {
    const calendar::DayNumber first = calendar::DayNumberOf({year, month, 1});
    const calendar::DayNumber gridStart = first - WeekdayOf({year, month, 1});
    std::vector<LunarCell> cells;
    cells.reserve(kGridWeeks * 7);
    for (int i = 0; i < kGridWeeks * 7; ++i) {
        LunarCell cell = LunarCellOf(calendar::CivilDateOf(gridStart + i));
        cell.inMonth = cell.date.month == month;
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<LunarYearMonth> LunarYearMonths(int lunarYear) {
    // A lunar year starts between January 21 and February 20 and has at most
    // 385 days, so it lies within January of its Gregorian year to March of the next.
    const calendar::DayNumber from = calendar::DayNumberOf({lunarYear, 1, 1});
    const calendar::DayNumber to = calendar::DayNumberOf({lunarYear + 1, 3, 1});
    std::vector<LunarYearMonth> months;
    for (calendar::DayNumber day = from; day < to; ++day) {
        const calendar::CivilDate date = calendar::CivilDateOf(day);
        const calendar::LunarDate lunar = calendar::LunarDateOf(date);
        if (lunar.year != lunarYear) {
            continue;
        }
        if (lunar.day == 1) {
            months.push_back({lunar.month, lunar.leap, date, 0});
        }
        if (!months.empty()) {
            months.back().length = lunar.day;
        }
    }
    const bool complete = !months.empty() && months.front().month == 1 && !months.front().leap &&
                          months.back().month == 12 && months.back().length >= 29;
    return complete ? months : std::vector<LunarYearMonth>{};
}

int PlaceOfMonth(const std::vector<LunarYearMonth>& months, int month, bool leap) {
    const auto place = [&](bool wantLeap) {
        const auto found = std::find_if(months.begin(), months.end(), [&](const LunarYearMonth& candidate) {
            return candidate.month == month && candidate.leap == wantLeap;
        });
        return found == months.end() ? -1 : static_cast<int>(found - months.begin());
    };
    const int exact = place(leap);
    return exact >= 0 || !leap ? exact : place(false);
}

}  // namespace qiming::clocktool
