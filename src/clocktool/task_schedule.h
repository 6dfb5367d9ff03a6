#pragma once
// The four timed tasks of the clock tool: the eye-rest reminder every I minutes
// from a start time, a one-time reminder, a timed shutdown and the time freeze.
// The window ticks the schedule once a second and acts on the events it returns.

#include <optional>

#include "calendar/civil_time.h"

namespace qiming::clocktool {

// Which tasks run (the four check boxes when the tasks are started).
struct TaskSwitches {
    bool eyeRest = false;
    bool reminder = false;
    bool shutdown = false;
    bool freeze = false;
};

// The times typed into the task boxes; nothing where a box holds no date-time.
struct TaskTimes {
    std::optional<calendar::CivilDateTime> eyeRestStart;
    int eyeRestMinutes = 0;
    std::optional<calendar::CivilDateTime> reminderAt;
    std::optional<calendar::CivilDateTime> shutdownAt;
    std::optional<calendar::CivilDateTime> freezeAt;
};

// What is due in one tick.
struct TaskEvents {
    bool eyeRestDue = false;
    bool reminderDue = false;
    bool shutdownDue = false;
    std::optional<calendar::CivilDateTime> freezeTo;  // the system clock is to be set to this
};

class TaskSchedule {
public:
    // Switches the tasks on as given, sets the progress maxima from the times
    // and starts counting eye-rest reminders afresh. Progress positions stay.
    void Start(const TaskSwitches& switches, const TaskTimes& times, const calendar::CivilDateTime& now);
    // Switches every task off.
    void CancelAll();
    // Switches the time freeze off (the clock could not be set); the other tasks go on.
    void StopFreeze() { switches_.freeze = false; }
    // One tick at `now`, reading the boxes' current `times`. A task is due in
    // the second it falls on (or the first tick after it, should a tick be
    // late); a time already past at the previous tick never fires. The
    // reminder switches itself off when it fires; the others stay on.
    TaskEvents Tick(const TaskTimes& times, const calendar::CivilDateTime& now);
    // The eye-rest message was closed: its progress starts again from 0.
    void EyeRestNoticeClosed() { eyeRestProgress_ = 0; }

    const TaskSwitches& Switches() const { return switches_; }
    int EyeRestCount() const { return eyeRestCount_; }
    long long EyeRestProgress() const { return eyeRestProgress_; }
    long long ReminderProgress() const { return reminderProgress_; }
    long long ShutdownProgress() const { return shutdownProgress_; }
    long long EyeRestMaximum() const { return eyeRestMaximum_; }
    long long ReminderMaximum() const { return reminderMaximum_; }
    long long ShutdownMaximum() const { return shutdownMaximum_; }

private:
    bool Reached(const std::optional<calendar::CivilDateTime>& due, const calendar::CivilDateTime& now) const;
    bool TickEyeRest(const TaskTimes& times, const calendar::CivilDateTime& now);

    TaskSwitches switches_;
    std::optional<calendar::CivilDateTime> previousTick_;
    int eyeRestCount_ = 0;
    long long eyeRestProgress_ = 0;
    long long reminderProgress_ = 0;
    long long shutdownProgress_ = 0;
    long long eyeRestMaximum_ = 0;
    long long reminderMaximum_ = 0;
    long long shutdownMaximum_ = 0;
};

}  // namespace qiming::clocktool
