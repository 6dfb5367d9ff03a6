#pragma once
// The server's date and time as the query service sends it in reply to action 3:
// "2014-3-8 下午 01:05:02" (GBK), a twelve-hour clock marked 上午 or 下午.
#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

namespace qiming::remote {

// The reply text for a moment (GBK).
std::string FormatServerTime(const QDateTime& moment);

// Reads a server time reply (GBK). With "上午" or "下午" the hour is on a twelve-hour
// clock (12 上午 is midnight, 12 下午 is noon); without either it is read as written.
// The date is year, month and day joined by "-" or "/", then hour:minute:second.
// std::nullopt when the text is not such a date and time.
std::optional<QDateTime> ParseServerTime(std::string_view gbk);

}  // namespace qiming::remote
