#pragma once
// Civil date-times as the clock tool writes and reads them:
// "2014年1月5日8时3分" (trailing zero time parts dropped), weekday names and
// the HH:MM:SS clock text. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_time.h"

namespace qiming::clocktool {

// year年month月day日 then hour时minute分second秒, dropping the trailing time parts
// that are zero; numbers without leading zeros. 2014-02-04 06:03:00 ->
// "2014年2月4日6时3分"; midnight -> "2014年2月4日".
std::string DateTimeText(const calendar::CivilDateTime& moment);

// Reads a date-time written with three to six numbers in the order year, month,
// day, hour, minute, second, separated by anything that is not a digit: the
// text of DateTimeText, "2014-02-04 06:03:00", "2014/2/4 6:03". Nothing for a
// text with fewer than three numbers, more than six or an impossible date-time.
std::optional<calendar::CivilDateTime> ParseDateTimeText(std::string_view text);

// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(const calendar::CivilDate& date);

// "星期日" .. "星期六".
std::string WeekdayName(const calendar::CivilDate& date);

bool IsWeekend(const calendar::CivilDate& date);

// "08:03:00".
std::string ClockText(const calendar::CivilDateTime& moment);

// Whole seconds from `from` to `to` (negative when `to` is earlier).
long long SecondsBetween(const calendar::CivilDateTime& from, const calendar::CivilDateTime& to);

calendar::CivilDateTime AddSeconds(const calendar::CivilDateTime& moment, long long seconds);

}  // namespace qiming::clocktool
