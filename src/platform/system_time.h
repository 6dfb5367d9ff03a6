#pragma once
// Setting the computer's clock, behind an interface so tests can record the
// request instead of changing the time.
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace qiming::platform {

class SystemTime {
public:
    virtual ~SystemTime() = default;
    // Sets the system clock to the instant `moment`; false when it could not, with the
    // reason in LastError() (typically a missing right to set the time).
    [[nodiscard]] virtual bool SetTo(const QDateTime& moment) = 0;
    QString LastError() const { return lastError_; }

protected:
    bool Fail(QString reason) {
        lastError_ = std::move(reason);
        return false;
    }

private:
    QString lastError_;
};

// The real clock: clock_settime(CLOCK_REALTIME).
class SystemClockSetter final : public SystemTime {
public:
    [[nodiscard]] bool SetTo(const QDateTime& moment) override;
};

// Records each request and answers with `failure` (empty: success).
class RecordingSystemTime final : public SystemTime {
public:
    [[nodiscard]] bool SetTo(const QDateTime& moment) override {
        requests.append(moment);
        return failure.isEmpty() || Fail(failure);
    }
    QList<QDateTime> requests;
    QString failure;
};

}  // namespace qiming::platform
