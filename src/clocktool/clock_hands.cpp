#include "clocktool/clock_hands.h"

#include <cmath>

namespace qiming::clocktool {
namespace {

constexpr double kRadiansPerHourUnit = 9.4247779605 / 180;  // 3 degrees
constexpr double kRadiansPerMinute = 18.849555921 / 180;    // 6 degrees
constexpr int kHourInset = 51;
constexpr int kMinuteInset = 39;
constexpr int kSecondInset = 33;
constexpr int kSecondTailInset = 93;

HandLine Hand(int cx, int cy, double angle, int inset) {
    const double x = cx + (cx - inset) * std::cos(angle);
    const double y = cy + (cy - inset) * std::sin(angle);
    return {cx, cy, static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

ClockHandLines ClockHandsAt(int canvasWidth, int canvasHeight, int hour, int minute, int second) {
    const int cx = canvasWidth / 2;
    const int cy = canvasHeight / 2;
    const int dialHour = hour > 12 ? hour - 12 : hour;
    // Units of 3 degrees from 3 o'clock: 10 an hour, one every 6 minutes.
    const int hourUnits = dialHour * 10 + minute / 6 - 30;
    const double secondAngle = (second - 15) * kRadiansPerMinute;
    return {
        Hand(cx, cy, hourUnits * kRadiansPerHourUnit, kHourInset),
        Hand(cx, cy, (minute - 15) * kRadiansPerMinute, kMinuteInset),
        Hand(cx, cy, secondAngle, kSecondInset),
        Hand(cx, cy, secondAngle, kSecondTailInset),
    };
}

}  // namespace qiming::clocktool
