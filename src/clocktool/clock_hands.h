#pragma once
// Where the hands of the analogue clock face are drawn.

namespace qiming::clocktool {

struct HandLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const HandLine&, const HandLine&) = default;
};

struct ClockHandLines {
    HandLine hour;
    HandLine minute;
    HandLine second;
    HandLine secondTail;  // the short stub on the far side of the centre
};

// Lines from the centre (width / 2, height / 2) of a canvas for the shown time.
// A hand of angle a and inset L ends at (cx + (cx - L) cos a, cy + (cy - L) sin a),
// truncated toward zero, y growing downward. The hour hand moves 3 degrees for
// every 6 minutes (inset 51), the minute hand 6 degrees a minute (inset 39),
// the second hand 6 degrees a second (inset 33, tail inset 93). Hours above 12
// count from 12.
ClockHandLines ClockHandsAt(int canvasWidth, int canvasHeight, int hour, int minute, int second);

}  // namespace qiming::clocktool
