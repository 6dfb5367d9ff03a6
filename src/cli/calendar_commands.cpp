// qiming-cli calendar commands: lunar dates, pillars, solar terms and 纳音 as
// JSON lines (the calendar module's texts are UTF-8 already).
#include "cli/calendar_commands.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "calendar/calendar_facility.h"
#include "calendar/places.h"
#include "cli/data_folder_access.h"
#include "cli/verdict_source.h"
#include "core/five_grids.h"
#include "core/text.h"
#include "data/local_database.h"
#include "data/report_texts.h"
#include "report/birth_reading.h"
#include "report/eight_characters.h"
#include "report/name_report.h"

namespace qiming::cli {

namespace {

// Keys keep the order in which they are written.
using json = nlohmann::ordered_json;
namespace cal = qiming::calendar;
namespace report = qiming::report;

bool ParseNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Splits text at each separator; the pieces must all be numbers.
std::optional<std::vector<int>> ParseNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    while (true) {
        const auto cut = text.find(separator);
        int value = 0;
        if (!ParseNumber(text.substr(0, cut), value))
            return std::nullopt;
        numbers.push_back(value);
        if (cut == std::string_view::npos)
            return numbers;
        text.remove_prefix(cut + 1);
    }
}

std::string DateText(const cal::CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string MomentText(const cal::CivilDateTime& moment) {
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", moment.hour, moment.minute, moment.second);
    return DateText(moment.date) + text;
}

json PillarsJson(const cal::FourPillars& pillars) {
    return {{"year", pillars.year}, {"month", pillars.month}, {"day", pillars.day}, {"hour", pillars.hour}};
}

json LunarJson(const cal::CivilDate& date) {
    const cal::LunarDate lunar = cal::LunarDateOf(date);
    return {{"date", DateText(date)},
            {"year", lunar.year},
            {"month", lunar.month},
            {"day", lunar.day},
            {"leap", lunar.leap}};
}

cal::CivilDate RequireDate(const std::string& text) {
    const auto date = ParseDateArgument(text);
    if (!date)
        throw UsageError{"not a date (YYYY-MM-DD): " + text};
    return *date;
}

// The numbers of a "Y-M-D" text, whether or not they make a date.
std::optional<cal::CivilDate> DateNumbers(std::string_view text) {
    const auto numbers = ParseNumbers(text, '-');
    if (!numbers || numbers->size() != 3)
        return std::nullopt;
    return cal::CivilDate{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

// The numbers of a "Y-M-D H:M[:S]" text, whether or not they make a moment.
std::optional<cal::CivilDateTime> MomentNumbers(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto date = DateNumbers(text.substr(0, blank));
    const auto time = ParseNumbers(text.substr(blank + 1), ':');
    if (!date || !time || time->size() < 2 || time->size() > 3)
        return std::nullopt;
    return cal::CivilDateTime{*date, (*time)[0], (*time)[1], time->size() == 3 ? (*time)[2] : 0};
}

[[noreturn]] void RefuseUncovered() { throw UsageError{std::string(cal::kUncoveredMomentMessage)}; }

// A day the lunar calendar covers; exit 2 with the range message otherwise.
cal::CivilDate RequireCoveredDate(const std::string& text) {
    const auto date = DateNumbers(text);
    if (!date)
        throw UsageError{"not a date (YYYY-MM-DD): " + text};
    if (!cal::IsCoveredDate(*date))
        RefuseUncovered();
    return *date;
}

int RequireNumber(const std::string& text) {
    int value = 0;
    if (!ParseNumber(text, value))
        throw UsageError{"not a number: " + text};
    return value;
}

void RequireCount(const std::vector<std::string>& args, std::size_t count, std::string_view usage) {
    if (args.size() != count)
        throw UsageError{"usage: qiming-cli " + std::string(usage)};
}

// The birth of a command: its moment argument, then birth options in pairs.
report::BirthFields BirthOfArguments(const std::vector<std::string>& args, std::size_t firstOption,
                                     std::string_view usage) {
    if (args.size() < firstOption || (args.size() - firstOption) % 2 != 0)
        throw UsageError{"usage: qiming-cli " + std::string(usage)};
    report::BirthFields birth = BirthFieldsOf(RequireBirthMoment(args[firstOption - 1]));
    for (std::size_t i = firstOption; i < args.size(); i += 2) {
        if (!IsBirthOption(args[i]))
            throw UsageError{"unknown option: " + args[i]};
        ApplyBirthOption(birth, args[i], args[i + 1]);
    }
    return birth;
}

json MomentJson(const cal::BirthTimeSteps& steps) {
    return {{"clock", MomentText(steps.clock)},
            {"standard", MomentText(steps.standard)},
            {"solar", MomentText(steps.solar)}};
}

int RunLunar(CliContext& context, const std::vector<std::string>& args) {
    RequireCount(args, 1, "lunar DATE");
    context.out << LunarJson(RequireCoveredDate(args[0])).dump() << '\n';
    return 0;
}

constexpr std::string_view kBirthOptionsUsage = "[--place NAME | --longitude DEG] [--dst on|off] [--zi early|late]";

int RunPillars(CliContext& context, const std::vector<std::string>& args) {
    const std::string usage = "pillars \"DATE HH:MM[:SS]\" " + std::string(kBirthOptionsUsage);
    const report::BirthFields birth = BirthOfArguments(args, 1, usage);
    const cal::CivilDateTime clock = RequireBirthMoment(args[0]);  // seconds kept
    const cal::BirthTimeSteps steps = cal::ResolveBirthTime({clock, birth.place, birth.chart});
    json line = PillarsJson(cal::BirthPillarsOf(steps, birth.chart.zi));
    line["moment"] = MomentJson(steps);
    context.out << line.dump() << '\n';
    return 0;
}

// One line per day. The line's object is built once and its values replaced day by day:
// allocating a fresh object per day cost more than the calendar itself.
int RunCalendar(CliContext& context, const std::vector<std::string>& args) {
    constexpr std::string_view kUsage = "calendar --from DATE --to DATE";
    constexpr std::size_t kOutputChunk = 1 << 16;
    RequireCount(args, 4, kUsage);
    if (args[0] != "--from" || args[2] != "--to")
        throw UsageError{"usage: qiming-cli " + std::string(kUsage)};
    const cal::DayNumber first = cal::DayNumberOf(RequireDate(args[1]));
    const cal::DayNumber last = cal::DayNumberOf(RequireDate(args[3]));
    json line = LunarJson(cal::CivilDateOf(first));
    line["pillars"] = PillarsJson(cal::FourPillarsOf({cal::CivilDateOf(first), 12, 0, 0}));
    json& pillars = line["pillars"];
    std::string lines;
    for (cal::DayNumber day = first; day <= last; ++day) {
        const cal::CivilDate date = cal::CivilDateOf(day);
        const cal::LunarDate lunar = cal::LunarDateOf(date);
        const cal::FourPillars noon = cal::FourPillarsOf({date, 12, 0, 0});
        line["date"] = DateText(date);
        line["year"] = lunar.year;
        line["month"] = lunar.month;
        line["day"] = lunar.day;
        line["leap"] = lunar.leap;
        pillars["year"] = noon.year;
        pillars["month"] = noon.month;
        pillars["day"] = noon.day;
        pillars["hour"] = noon.hour;
        lines += line.dump();
        lines += '\n';
        if (lines.size() > kOutputChunk) {
            context.out << lines;
            lines.clear();
        }
    }
    context.out << lines;
    return 0;
}

int RunTerms(CliContext& context, const std::vector<std::string>& args) {
    RequireCount(args, 1, "terms YEAR");
    const int year = RequireNumber(args[0]);
    for (int k = 1; k <= 24; ++k) {
        const json line = {
            {"k", k}, {"name", cal::SolarTermName(k)}, {"moment", MomentText(cal::SolarTermMoment(year, k))}};
        context.out << line.dump() << '\n';
    }
    return 0;
}

int RunNayin(CliContext& context, const std::vector<std::string>& args) {
    RequireCount(args, 1, "nayin PAIR");
    context.out << json{{"pair", args[0]}, {"nayin", cal::NayinOf(args[0])}}.dump() << '\n';
    return 0;
}

int RunBazi(CliContext& context, const std::vector<std::string>& args) {
    const report::BirthFields birth =
        BirthOfArguments(args, 1, "bazi \"DATE HH:MM\" " + std::string(kBirthOptionsUsage));
    const report::EightCharactersAnalysis analysis = report::AnalyseEightCharacters(birth);
    json line = {{"analysis", analysis.analysisText},         {"rows", analysis.elementRows},
                 {"selected", analysis.selectedRows},         {"caption", analysis.missingCaption},
                 {"captionVisible", analysis.missingVisible}, {"surname", analysis.surnameAdvice},
                 {"reasoning", analysis.reasoningLines}};
    if (const auto steps = report::BirthStepsOf(birth))
        line["moment"] = MomentJson(*steps);
    if (const auto reading = report::DayMasterOf(birth)) {
        json elements = json::array();
        for (core::Element element : reading->favourable)
            elements.push_back(core::GbkToUtf8(core::ElementText(element)));
        line["favourable"] = {{"elements", elements}, {"reason", reading->reason}};
    }
    context.out << line.dump() << '\n';
    return 0;
}

// The name followed by its score label, as the result lists show it.
std::string ReportRequestOf(const std::string& nameGbk, const core::ThreeTalentsTable& verdicts) {
    const int score = core::ScoreName(nameGbk, verdicts);
    return core::GbkToUtf8(nameGbk) + "【" + (score < 100 ? " " : "") + std::to_string(score) + "分】";
}

int RunReport(CliContext& context, const std::vector<std::string>& args) {
    const std::string usage = "report NAME --birth \"DATE HH:MM\" " + std::string(kBirthOptionsUsage);
    if (args.size() < 3 || args[1] != "--birth")
        throw UsageError{"usage: qiming-cli " + usage};
    const report::BirthFields birth = BirthOfArguments(args, 3, usage);
    const std::string nameGbk = ArgumentToGbk(args[0]);
    const core::ThreeTalentsTable& verdicts = VerdictSource(context);
    // The window's text source: the data folder's database (81-number and three-talents texts).
    data::LocalDatabase database;
    database.OpenDatabase(CliDatabasePath(context));
    const data::DatabaseNumerologyTexts texts(database);
    std::string report;
    for (const report::StyledLine& line : report::BuildNameReport(ReportRequestOf(nameGbk, verdicts), birth, &texts)) {
        if (line.lineBreakFirst)
            report += '\n';
        report += line.text;
    }
    context.out << report << '\n';
    return 0;
}

}  // namespace

std::optional<calendar::CivilDate> ParseDateArgument(std::string_view text) {
    const auto date = DateNumbers(text);
    return date && cal::IsValidDate(*date) ? date : std::nullopt;
}

calendar::CivilDateTime RequireBirthMoment(std::string_view text) {
    const auto moment = MomentNumbers(text);
    if (!moment)
        throw UsageError{"not a date-time (YYYY-MM-DD HH:MM[:SS]): " + std::string(text)};
    if (!cal::IsCoveredMoment(*moment))
        RefuseUncovered();
    return *moment;
}

bool IsBirthOption(std::string_view name) {
    constexpr std::array<std::string_view, 4> kNames = {"--place", "--longitude", "--dst", "--zi"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

void ApplyBirthOption(report::BirthFields& fields, std::string_view name, const std::string& value) {
    if (name == "--place") {
        const cal::Place* place = cal::PlaceNamed(value);
        if (place == nullptr)
            throw UsageError{"unknown place: " + value};
        fields.place = cal::BirthPlace{place->name, place->longitude};
    } else if (name == "--longitude") {
        double degrees = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees);
        if (value.empty() || error != std::errc{} || end != value.data() + value.size() || std::abs(degrees) > 180.0)
            throw UsageError{"not a longitude (-180..180): " + value};
        fields.place = cal::BirthPlace{"", degrees};
    } else if (name == "--dst") {
        if (value != "on" && value != "off")
            throw UsageError{"--dst takes on or off: " + value};
        fields.chart.summerTimeCorrection = value == "on";
    } else if (name == "--zi") {
        if (value != "early" && value != "late")
            throw UsageError{"--zi takes early or late: " + value};
        fields.chart.zi = value == "early" ? cal::ZiHourRule::kEarly : cal::ZiHourRule::kLate;
    } else {
        throw UsageError{"unknown option: " + std::string(name)};
    }
}

report::BirthFields BirthFieldsOf(const cal::CivilDateTime& moment) {
    const auto twoDigits = [](int value) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", value);
        return std::string(text);
    };
    return {std::to_string(moment.date.year), twoDigits(moment.date.month), twoDigits(moment.date.day),
            twoDigits(moment.hour), twoDigits(moment.minute)};
}

std::vector<CliCommand> CalendarCommands() {
    return {
        {"lunar", "lunar DATE", RunLunar, "the lunar date of a day"},
        {"pillars", "pillars \"DATE HH:MM[:SS]\" [--place NAME | --longitude DEG] [--dst on|off] [--zi early|late]",
         RunPillars, "the four pillars (year, month, day, hour) of a moment"},
        {"calendar", "calendar --from DATE --to DATE", RunCalendar,
         "one line per day of a range: lunar date and pillars at noon"},
        {"terms", "terms YEAR", RunTerms, "the 24 solar terms of a year with their moments"},
        {"nayin", "nayin PAIR", RunNayin, "the nayin element of a sexagenary pair"},
        {"bazi", "bazi \"DATE HH:MM\" [--place NAME | --longitude DEG] [--dst on|off] [--zi early|late]", RunBazi,
         "the eight-characters analysis of a birth moment"},
        {"report",
         "report NAME --birth \"DATE HH:MM\" [--place NAME | --longitude DEG] [--dst on|off] [--zi early|late]",
         RunReport, "the name analysis report of a full name and birth moment"},
    };
}

}  // namespace qiming::cli
