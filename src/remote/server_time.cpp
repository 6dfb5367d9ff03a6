#include "remote/server_time.h"

#include <QRegularExpression>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::remote {

namespace {

const QString kMorning = QStringLiteral("上午");
const QString kAfternoon = QStringLiteral("下午");

enum class HalfDay { None, Morning, Afternoon };

int ToTwentyFourHours(int hour, HalfDay half) {
    switch (half) {
        case HalfDay::Morning: return hour == 12 ? 0 : hour;
        case HalfDay::Afternoon: return hour == 12 ? 12 : hour + 12;
        case HalfDay::None: break;
    }
    return hour;
}

}  // namespace

std::string FormatServerTime(const QDateTime& moment) {
    const QTime time = moment.time();
    const QString half = time.hour() < 12 ? kMorning : kAfternoon;
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString text = QStringLiteral("%1-%2-%3 %4 %5:%6:%7")
                             .arg(moment.date().year())
                             .arg(moment.date().month())
                             .arg(moment.date().day())
                             .arg(half)
                             .arg(hour12, 2, 10, QLatin1Char('0'))
                             .arg(time.minute(), 2, 10, QLatin1Char('0'))
                             .arg(time.second(), 2, 10, QLatin1Char('0'));
    return qtgbk::ToGbk(text);
}

std::optional<QDateTime> ParseServerTime(std::string_view gbk) {
    const auto utf8 = core::TryGbkToUtf8(gbk);
    if (!utf8)
        return std::nullopt;
    QString text = QString::fromStdString(*utf8);
    HalfDay half = HalfDay::None;
    if (text.contains(kMorning)) {
        half = HalfDay::Morning;
        text.remove(kMorning);
    } else if (text.contains(kAfternoon)) {
        half = HalfDay::Afternoon;
        text.remove(kAfternoon);
    }
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,4})[-/](\d{1,2})[-/](\d{1,2})\s+(\d{1,2}):(\d{1,2}):(\d{1,2})\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&match](int group) { return match.captured(group).toInt(); };
    const int hour = number(4);
    if (half != HalfDay::None && (hour < 1 || hour > 12))
        return std::nullopt;
    const QDate date(number(1), number(2), number(3));
    const QTime time(ToTwentyFourHours(hour, half), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

}  // namespace qiming::remote
