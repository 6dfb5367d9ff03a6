#include "ui/clock/world_clocks.h"

#include <QTimeZone>

#include "clocktool/date_time_text.h"
#include "ui/clock/civil_time_qt.h"

namespace qiming::ui {
namespace {

QString ClockValue(const calendar::CivilDateTime& moment) {
    return Utf8(clocktool::DateTimeText(moment) + " " + clocktool::WeekdayName(moment.date));
}

calendar::CivilDateTime LocalTimeIn(const QDateTime& instant, const char* zoneId) {
    return CivilOf(instant.toTimeZone(QTimeZone(QByteArray(zoneId))));
}

}  // namespace

std::array<QString, kWorldClockCount> WorldClockTexts(const calendar::CivilDateTime& now) {
    const QDateTime instant = InstantOf(now);
    return {
        ClockValue(now),
        ClockValue(LocalTimeIn(instant, "Europe/London")),
        ClockValue(LocalTimeIn(instant, "America/Los_Angeles")),
        ClockValue(LocalTimeIn(instant, "America/New_York")),
    };
}

}  // namespace qiming::ui
