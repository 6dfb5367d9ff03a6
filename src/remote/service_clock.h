#pragma once
// The service clock: a time of day kept in step with the query server. It is unset until
// the start-up exchange sets it, then a one-second timer advances it.
#include <QObject>
#include <QTime>
#include <QTimer>

#include <optional>

namespace qiming::remote {

class ServiceClock : public QObject {
    Q_OBJECT
public:
    explicit ServiceClock(QObject* parent = nullptr);

    // Sets the time of day and starts the one-second tick.
    void Set(const QTime& timeOfDay);
    // The time of day, or std::nullopt when the clock was never set.
    std::optional<QTime> TimeOfDay() const { return timeOfDay_; }

public slots:
    // Advances a set clock by one second (the timer's action).
    void Tick();

private:
    QTimer timer_;
    std::optional<QTime> timeOfDay_;
};

}  // namespace qiming::remote
