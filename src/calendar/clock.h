#pragma once
// The source of the current civil time (UTC+8), injectable for tests.

#include "calendar/civil_time.h"

namespace qiming::calendar {

class Clock {
public:
    virtual ~Clock() = default;
    virtual CivilDateTime Now() const = 0;
};

// Reads the system clock and converts it to UTC+8.
class SystemClock final : public Clock {
public:
    CivilDateTime Now() const override;
};

// Always answers the moment it was given.
class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilDateTime moment) : moment_(moment) {}
    CivilDateTime Now() const override { return moment_; }

private:
    CivilDateTime moment_;
};

}  // namespace qiming::calendar
