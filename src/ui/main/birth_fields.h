#pragma once
// The baby's birth date and time as the main window's lists hold them (texts as entered,
// e.g. "2014", "03", "08", "09", "05").
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "report/birth_moment.h"

namespace qiming::ui {

struct BirthFields {
    QString year;
    QString month;
    QString day;
    QString hour;
    QString minute;
    std::optional<calendar::BirthPlace> place{};  // 出生地; none: Beijing standard time
    calendar::BirthTimeOptions chart{};           // 排盘设置
};

// Items of the birth-date lists: years 1970-2050 then 2052-2060 (no 2051), months 01-12,
// days 01-31, hours 01-23 then 00, minutes 01-59 then 00.
QStringList YearItems();
QStringList MonthItems();
QStringList DayItems();
QStringList HourItems();
QStringList MinuteItems();

// The item of a birth-date list that a typed text means: the text itself when it is an
// item, else the item of the same number ("1" → "01", "2014" → "2014"); nothing when no
// item has that value. Surrounding blanks are ignored.
std::optional<QString> BirthListValue(const QStringList& items, const QString& typed);

// The message that refuses a typed text for a list; `what` names the field (月份, 小时 …).
QString BirthListRefusal(const QStringList& items, const QString& typed, const QString& what);

// The same fields as the calendar module reads them.
report::BirthFields ToCalendarFields(const BirthFields& fields);

// The fields for a moment: four-digit year, two-digit month, day, hour and minute.
BirthFields BirthFieldsOf(const QDateTime& moment);

}  // namespace qiming::ui
