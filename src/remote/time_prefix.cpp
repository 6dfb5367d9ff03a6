#include "remote/time_prefix.h"

#include <QRegularExpression>

namespace qiming::remote {

std::string TimePrefixOf(const std::optional<QTime>& timeOfDay) {
    if (!timeOfDay)
        return {};
    return std::to_string(timeOfDay->hour()) + ':' + std::to_string(timeOfDay->minute()) + ':' +
           std::to_string(timeOfDay->second()) + std::string(kTimePrefixEnd);
}

std::optional<PrefixedStatement> SplitTimePrefix(std::string_view gbk) {
    const std::size_t end = gbk.find(kTimePrefixEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2}):(\d{1,2}):(\d{1,2})$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(gbk.data(), end));
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return PrefixedStatement{time, std::string(gbk.substr(end + kTimePrefixEnd.size()))};
}

}  // namespace qiming::remote
