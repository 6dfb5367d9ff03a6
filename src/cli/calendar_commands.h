#pragma once
// qiming-cli commands of the calendar module: lunar, pillars, calendar, terms,
// nayin, bazi and report.
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/civil_time.h"
#include "cli/cli_command.h"
#include "report/birth_moment.h"

namespace qiming::cli {

// "YYYY-MM-DD" -> date; empty when the text is not a valid date.
std::optional<calendar::CivilDate> ParseDateArgument(std::string_view text);
// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" -> the moment of a birth analysis. Throws
// UsageError (exit 2): "not a date-time" for another shape, calendar::kUncoveredMomentMessage
// for a moment that does not exist or lies outside the calendar's range.
calendar::CivilDateTime RequireBirthMoment(std::string_view text);

// Birth fields as the main window's lists give them: two-digit month, day, hour and minute.
report::BirthFields BirthFieldsOf(const calendar::CivilDateTime& moment);

// The birth options of pillars, bazi, report and best: --place NAME (a city of the
// places file) or --longitude DEG, --dst on|off (China's 1986-1991 summer time,
// on by default), --zi early|late (the 子 hour rule, early by default).
bool IsBirthOption(std::string_view name);
// Applies one birth option to the fields; a bad value is a UsageError.
void ApplyBirthOption(report::BirthFields& fields, std::string_view name, const std::string& value);

std::vector<CliCommand> CalendarCommands();

}  // namespace qiming::cli
