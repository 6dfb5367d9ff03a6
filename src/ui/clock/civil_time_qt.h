#pragma once
// Conversions between the calendar engine's civil times (UTC+8) and Qt values.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <string>

#include "calendar/civil_time.h"

namespace qiming::ui {

inline QDate ToQDate(const calendar::CivilDate& date) { return QDate(date.year, date.month, date.day); }

inline calendar::CivilDate ToCivilDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The instant of a civil time of the UTC+8 clock.
inline QDateTime InstantOf(const calendar::CivilDateTime& moment) {
    constexpr qint64 kOffsetSeconds = qint64{8} * 3600;
    return QDateTime::fromSecsSinceEpoch(calendar::CivilSecondsOf(moment) - kOffsetSeconds, Qt::UTC);
}

// The wall-clock reading of a date-time (in whatever zone it carries).
inline calendar::CivilDateTime CivilOf(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {{date.year(), date.month(), date.day()}, time.hour(), time.minute(), time.second()};
}

}  // namespace qiming::ui
