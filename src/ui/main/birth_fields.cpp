#include "ui/main/birth_fields.h"

namespace qiming::ui {

namespace {

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QStringList TwoDigitRange(int first, int last) {
    QStringList items;
    for (int v = first; v <= last; ++v)
        items << TwoDigits(v);
    return items;
}

}  // namespace

QStringList YearItems() {
    QStringList items;
    for (int year = 1970; year <= 2060; ++year)
        if (year != 2051)
            items << QString::number(year);
    return items;
}

QStringList MonthItems() { return TwoDigitRange(1, 12); }
QStringList DayItems() { return TwoDigitRange(1, 31); }
QStringList HourItems() { return TwoDigitRange(1, 23) << QStringLiteral("00"); }
QStringList MinuteItems() { return TwoDigitRange(1, 59) << QStringLiteral("00"); }

report::BirthFields ToCalendarFields(const BirthFields& fields) {
    return {fields.year.toStdString(), fields.month.toStdString(), fields.day.toStdString(), fields.hour.toStdString(),
            fields.minute.toStdString(), fields.place, fields.chart};
}

BirthFields BirthFieldsOf(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {QString::number(date.year()), TwoDigits(date.month()), TwoDigits(date.day()), TwoDigits(time.hour()),
            TwoDigits(time.minute())};
}

}  // namespace qiming::ui
