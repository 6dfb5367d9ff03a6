// qiming-cli card and hands: the calendar card texts and the clock hands of the
// lunar calendar clock tool as JSON lines.
#include <nlohmann/json.hpp>

#include <iostream>

#include "cli/calendar_commands.h"
#include "cli/cli_command.h"
#include "clocktool/calendar_card.h"
#include "clocktool/clock_hands.h"
#include "clocktool/date_time_text.h"

namespace qiming::cli {

namespace {

using nlohmann::json;

constexpr int kCanvasSize = 160;

calendar::CivilDateTime MomentArgument(const std::vector<std::string>& args, std::string_view usage) {
    if (args.size() != 1)
        throw UsageError{std::string("usage: ") + std::string(usage)};
    const auto moment = clocktool::ParseDateTimeText(args[0]);
    if (!moment)
        throw UsageError{"not a date-time: " + args[0]};
    return *moment;
}

json LineJson(const clocktool::HandLine& line) { return {line.x1, line.y1, line.x2, line.y2}; }

int RunCard(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError{"usage: card \"DATE HH:MM:SS\""};
    // The card shows the lunar date and pillars: only moments the calendar covers.
    const calendar::CivilDateTime now = RequireBirthMoment(args[0]);
    const clocktool::CalendarCardTexts card = clocktool::CalendarCardTextsAt(now);
    context.out << json{{"yearMonth", card.yearMonth}, {"day", card.day},
                        {"weekday", card.weekday},     {"time", card.time},
                        {"lunar", card.lunarDate},     {"pillars", card.pillars},
                        {"weekend", card.weekend},     {"text", clocktool::DateTimeText(now)}}
                       .dump()
                << '\n';
    return 0;
}

int RunHands(CliContext& context, const std::vector<std::string>& args) {
    // Any day will do: the hands only read the time.
    std::vector<std::string> moment = args;
    if (moment.size() == 1)
        moment[0] = "2000-01-01 " + moment[0];
    const calendar::CivilDateTime now = MomentArgument(moment, "hands HH:MM:SS");
    const clocktool::ClockHandLines hands =
        clocktool::ClockHandsAt(kCanvasSize, kCanvasSize, now.hour, now.minute, now.second);
    context.out << json{{"hour", LineJson(hands.hour)},
                        {"minute", LineJson(hands.minute)},
                        {"second", LineJson(hands.second)},
                        {"secondTail", LineJson(hands.secondTail)}}
                       .dump()
                << '\n';
    return 0;
}

}  // namespace

std::vector<CliCommand> ClockCommands() {
    return {
        {"card", "card \"DATE HH:MM:SS\"", RunCard, "the clock tool's calendar card of a moment"},
        {"hands", "hands HH:MM:SS", RunHands, "the clock face's hand lines on the 160 x 160 canvas"},
    };
}

}  // namespace qiming::cli
