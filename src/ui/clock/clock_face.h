#pragma once
// The analogue clock of the time page: a dial with the hour numbers and the
// hands of the shown time.
#include <QWidget>

#include "clocktool/clock_hands.h"

namespace qiming::ui {

class ClockFace : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCanvasSize = 160;

    explicit ClockFace(QWidget* parent = nullptr);

    // DrawClockHands: the hands move to this time on the next paint.
    void DrawClockHands(int hour, int minute, int second);
    clocktool::ClockHandLines Hands() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintDial(QPainter& painter) const;
    void PaintHands(QPainter& painter) const;

    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

}  // namespace qiming::ui
