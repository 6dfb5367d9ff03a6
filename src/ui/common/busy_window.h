#pragma once
// The busy window of the poem browse steps: a small window without caption with a
// picture and a counter ("000%", then "1%", "2%", … one step every 10 ms). The number
// shows activity, not progress; after 2000 steps the window closes itself.
#include <QWidget>

class QLabel;
class QTimer;

namespace qiming::ui {

class BusyWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLastTick = 2000;

    explicit BusyWindow(QWidget* parent = nullptr);
    int Ticks() const { return ticks_; }
    QLabel* Counter() const { return counter_; }

private:
    void Tick();

    QLabel* counter_ = nullptr;
    QTimer* timer_ = nullptr;
    int ticks_ = 0;
};

}  // namespace qiming::ui
