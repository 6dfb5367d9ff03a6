#include "clocktool/task_schedule.h"

#include "clocktool/date_time_text.h"

namespace qiming::clocktool {
namespace {

long long SecondsUntil(const std::optional<calendar::CivilDateTime>& due, const calendar::CivilDateTime& now) {
    return due ? SecondsBetween(now, *due) : 0;
}

}  // namespace

void TaskSchedule::Start(const TaskSwitches& switches, const TaskTimes& times, const calendar::CivilDateTime& now) {
    switches_ = switches;
    previousTick_ = now;
    eyeRestCount_ = 0;
    eyeRestMaximum_ = static_cast<long long>(times.eyeRestMinutes) * 60;
    reminderMaximum_ = SecondsUntil(times.reminderAt, now);
    shutdownMaximum_ = SecondsUntil(times.shutdownAt, now);
}

void TaskSchedule::CancelAll() { switches_ = {}; }

bool TaskSchedule::Reached(const std::optional<calendar::CivilDateTime>& due,
                           const calendar::CivilDateTime& now) const {
    if (!due) {
        return false;
    }
    const auto dueSeconds = calendar::CivilSecondsOf(*due);
    const auto previous = previousTick_ ? calendar::CivilSecondsOf(*previousTick_) : dueSeconds - 1;
    return previous < dueSeconds && dueSeconds <= calendar::CivilSecondsOf(now);
}

bool TaskSchedule::TickEyeRest(const TaskTimes& times, const calendar::CivilDateTime& now) {
    if (!times.eyeRestStart) {
        return false;
    }
    const long long period = static_cast<long long>(times.eyeRestMinutes) * 60;
    eyeRestProgress_ = SecondsBetween(*times.eyeRestStart, now) - eyeRestCount_ * period;
    const auto due = AddSeconds(*times.eyeRestStart, (eyeRestCount_ + 1) * period);
    if (!Reached(due, now)) {
        return false;
    }
    ++eyeRestCount_;
    return true;
}

TaskEvents TaskSchedule::Tick(const TaskTimes& times, const calendar::CivilDateTime& now) {
    TaskEvents events;
    if (switches_.eyeRest) {
        events.eyeRestDue = TickEyeRest(times, now);
    }
    if (switches_.reminder) {
        ++reminderProgress_;
        if (Reached(times.reminderAt, now)) {
            events.reminderDue = true;
            reminderProgress_ = 0;
            switches_.reminder = false;
        }
    }
    if (switches_.shutdown) {
        ++shutdownProgress_;
        events.shutdownDue = Reached(times.shutdownAt, now);
    }
    if (switches_.freeze) {
        events.freezeTo = times.freezeAt;
    }
    previousTick_ = now;
    return events;
}

}  // namespace qiming::clocktool
