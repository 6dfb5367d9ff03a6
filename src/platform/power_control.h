#pragma once
// Powering the computer off, behind an interface so tests can record the request.
#include <QString>

namespace qiming::platform {

class PowerControl {
public:
    virtual ~PowerControl() = default;
    // Asks the system to close all programs and power the machine off; false
    // when the request could not be made.
    virtual bool PowerOff() = 0;
};

// The real request: `systemctl poweroff`, which asks the service manager to
// shut down (the user needs the right to do so; polkit decides).
class SystemPowerControl final : public PowerControl {
public:
    bool PowerOff() override;
};

// Counts the requests instead of acting on them.
class RecordingPowerControl final : public PowerControl {
public:
    bool PowerOff() override {
        ++powerOffRequests;
        return true;
    }
    int powerOffRequests = 0;
};

}  // namespace qiming::platform
