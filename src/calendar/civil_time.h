#pragma once
// Civil dates and times of the calendar: the proleptic Gregorian calendar in
// the fixed zone UTC+8 (China Standard Time, never with daylight saving).

#include <cstdint>

namespace qiming::calendar {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct CivilDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Whole days since 1970-01-01.
using DayNumber = std::int64_t;
// Seconds since 1970-01-01 00:00:00 of the UTC+8 clock.
using CivilSeconds = std::int64_t;

bool IsValidDate(const CivilDate& date);
bool IsValidDateTime(const CivilDateTime& moment);
DayNumber DayNumberOf(const CivilDate& date);
CivilDate CivilDateOf(DayNumber dayNumber);
CivilSeconds CivilSecondsOf(const CivilDateTime& moment);
CivilDateTime CivilDateTimeOf(CivilSeconds seconds);

// Julian day (UT) of the civil moment and back, rounded to the second.
double JulianDayUtOf(CivilSeconds seconds);
CivilSeconds CivilSecondsOfJulianDayUt(double julianDayUt);

}  // namespace qiming::calendar
