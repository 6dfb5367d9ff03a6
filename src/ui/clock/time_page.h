#pragma once
// The "时间" page: the clock face, the world clocks, the time-zone list and the
// row that sets the system date and time.
#include <QWidget>

#include <array>

#include "ui/clock/clock_tool_services.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qiming::calendar {
struct CivilDateTime;
}

namespace qiming::ui {

class ClockFace;

class TimePage : public QWidget {
    Q_OBJECT
public:
    TimePage(const ClockToolServices& services, QWidget* parent = nullptr);

    ClockFace* Face() const { return face_; }
    bool LiveClock() const { return liveClock_; }
    void SetLiveClock(bool live) { liveClock_ = live; }

    // Start values: the date box := the day of `now`, the time boxes := its time.
    void SetUpFields(const calendar::CivilDateTime& now);
    // Page chosen: the three buttons and the date box in their idle states.
    void ApplyLayout();
    // Once a second: the hands follow the clock while it runs live; the world clocks.
    void Tick(const calendar::CivilDateTime& now);

    // "修改时间", "取消时间修改", "确认时间修改".
    void BeginTimeEdit();
    void CancelTimeEdit();
    void ConfirmTimeEdit();

private:
    void BuildClockArea();
    void BuildTimeRow();
    void SetTimeBoxes(const calendar::CivilDateTime& now);
    void SetShownTime(const calendar::CivilDateTime& now);
    void SetEditing(bool editing);
    // Sets the system clock to the date box's day at the typed time; false after
    // telling the user why it failed.
    bool SetSystemTime();
    // Tells the user the time was not set and why; false.
    bool FailToSetTime(const QString& failure);

    ClockToolServices services_;
    bool liveClock_ = false;
    int shownHour_ = 0;
    int shownMinute_ = 0;
    int shownSecond_ = 0;

    ClockFace* face_ = nullptr;
    QComboBox* zones_ = nullptr;
    std::array<QLabel*, 4> worldClockValues_{};
    QDateEdit* date_ = nullptr;
    QLineEdit* hour_ = nullptr;
    QLineEdit* minute_ = nullptr;
    QLineEdit* second_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace qiming::ui
