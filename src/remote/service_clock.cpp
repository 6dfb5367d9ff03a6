#include "remote/service_clock.h"

namespace qiming::remote {

ServiceClock::ServiceClock(QObject* parent) : QObject(parent) {
    timer_.setObjectName(QStringLiteral("serviceClockTimer"));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &ServiceClock::Tick);
}

void ServiceClock::Set(const QTime& timeOfDay) {
    timeOfDay_ = timeOfDay;
    timer_.start();
}

void ServiceClock::Tick() {
    if (timeOfDay_)
        timeOfDay_ = timeOfDay_->addSecs(1);
}

}  // namespace qiming::remote
