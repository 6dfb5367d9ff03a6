#pragma once
// The time prefix of a statement: the service clock's hour, minute and second in decimal
// without leading zeros, joined by ":" and followed by "☆々☆" (GBK).
#include <QTime>

#include <optional>
#include <string>
#include <string_view>

namespace qiming::remote {

// The marker that ends the prefix, GBK.
inline constexpr std::string_view kTimePrefixEnd = "\xA1\xEE\xA1\xA9\xA1\xEE";  // ☆々☆

// The prefix for a clock; the empty text when the clock was never set.
std::string TimePrefixOf(const std::optional<QTime>& timeOfDay);

struct PrefixedStatement {
    QTime timeOfDay;
    std::string statement;
};

// Cuts a received text into its time prefix and the statement after it; std::nullopt when
// the text does not start with "H:M:S☆々☆" holding a valid time of day.
std::optional<PrefixedStatement> SplitTimePrefix(std::string_view gbk);

}  // namespace qiming::remote
