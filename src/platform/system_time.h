#pragma once
// Setting the computer's clock, behind an interface so tests can record the
// request instead of changing the time.
#include <QDateTime>
#include <QList>
#include <QString>

namespace qiming::platform {

class SystemTime {
public:
    virtual ~SystemTime() = default;
    // Sets the system clock to the instant `moment`; empty on success, else the
    // reason it failed (typically a missing right to set the time).
    virtual QString SetTo(const QDateTime& moment) = 0;
};

// The real clock: clock_settime(CLOCK_REALTIME).
class SystemClockSetter final : public SystemTime {
public:
    QString SetTo(const QDateTime& moment) override;
};

// Records each request and answers with `failure` (empty: success).
class RecordingSystemTime final : public SystemTime {
public:
    QString SetTo(const QDateTime& moment) override {
        requests.append(moment);
        return failure;
    }
    QList<QDateTime> requests;
    QString failure;
};

}  // namespace qiming::platform
