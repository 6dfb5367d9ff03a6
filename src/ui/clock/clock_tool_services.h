#pragma once
// What the "农历时钟工具" window works with; everything outlives the window.

namespace qiming::calendar {
class Clock;
}
namespace qiming::platform {
class PowerControl;
class SystemTime;
}  // namespace qiming::platform

namespace qiming::ui {

class UserDialogs;

struct ClockToolServices {
    const calendar::Clock& clock;      // the current civil time (UTC+8)
    platform::SystemTime& systemTime;  // "确认时间修改" and the time freeze
    platform::PowerControl& power;     // the timed shutdown
    UserDialogs& dialogs;
};

}  // namespace qiming::ui
