// The timed tasks of the clock tool, ticked second by second.
#include <QTest>

#include "clocktool/date_time_text.h"
#include "clocktool/task_schedule.h"

using namespace qiming::calendar;
using namespace qiming::clocktool;

namespace {

CivilDateTime At(int hour, int minute, int second) { return {{2014, 3, 8}, hour, minute, second}; }

// Ticks once a second from `from` to `to` inclusive and returns the moments at
// which `due` reported an event.
template <typename Due>
std::vector<CivilDateTime> TickThrough(TaskSchedule& schedule, const TaskTimes& times, CivilDateTime from,
                                       CivilDateTime to, Due due) {
    std::vector<CivilDateTime> fired;
    for (CivilDateTime now = from; CivilSecondsOf(now) <= CivilSecondsOf(to); now = AddSeconds(now, 1)) {
        if (due(schedule.Tick(times, now)))
            fired.push_back(now);
    }
    return fired;
}

bool EyeRestDue(const TaskEvents& events) { return events.eyeRestDue; }

TaskTimes EyeRestEvery50MinutesFrom10() {
    TaskTimes times;
    times.eyeRestStart = At(10, 0, 0);
    times.eyeRestMinutes = 50;
    return times;
}

}  // namespace

class TaskScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void eyeRestEveryIntervalFromTheStart() {
        TaskSchedule schedule;
        const TaskTimes times = EyeRestEvery50MinutesFrom10();
        schedule.Start({.eyeRest = true}, times, At(10, 0, 0));
        QCOMPARE(schedule.EyeRestMaximum(), 3000);
        const auto fired = TickThrough(schedule, times, At(10, 0, 1), At(12, 0, 0), EyeRestDue);
        QCOMPARE(fired, (std::vector<CivilDateTime>{At(10, 50, 0), At(11, 40, 0)}));
        QCOMPARE(schedule.EyeRestCount(), 2);
    }

    void eyeRestProgressCountsFromTheLastReminder() {
        TaskSchedule schedule;
        const TaskTimes times = EyeRestEvery50MinutesFrom10();
        schedule.Start({.eyeRest = true}, times, At(10, 0, 0));
        TickThrough(schedule, times, At(10, 0, 1), At(10, 50, 0), EyeRestDue);
        QCOMPARE(schedule.EyeRestProgress(), 3000);
        schedule.EyeRestNoticeClosed();
        QCOMPARE(schedule.EyeRestProgress(), 0);
        schedule.Tick(times, At(10, 50, 1));
        QCOMPARE(schedule.EyeRestProgress(), 1);
    }

    void cancellingStopsTheEyeRestReminders() {
        TaskSchedule schedule;
        const TaskTimes times = EyeRestEvery50MinutesFrom10();
        schedule.Start({.eyeRest = true}, times, At(10, 0, 0));
        TickThrough(schedule, times, At(10, 0, 1), At(10, 50, 0), EyeRestDue);
        schedule.CancelAll();
        QVERIFY(TickThrough(schedule, times, At(10, 50, 1), At(12, 0, 0), EyeRestDue).empty());
        QVERIFY(!schedule.Switches().eyeRest);
    }

    void startingAgainCountsFromTheNewStart() {
        TaskSchedule schedule;
        TaskTimes times = EyeRestEvery50MinutesFrom10();
        schedule.Start({.eyeRest = true}, times, At(10, 0, 0));
        TickThrough(schedule, times, At(10, 0, 1), At(10, 50, 0), EyeRestDue);
        times.eyeRestStart = At(11, 0, 0);
        schedule.Start({.eyeRest = true}, times, At(11, 0, 0));
        QCOMPARE(schedule.EyeRestCount(), 0);
        const auto fired = TickThrough(schedule, times, At(11, 0, 1), At(12, 0, 0), EyeRestDue);
        QCOMPARE(fired, (std::vector<CivilDateTime>{At(11, 50, 0)}));
    }

    void reminderFiresOnceAndSwitchesItselfOff() {
        TaskSchedule schedule;
        TaskTimes times;
        times.reminderAt = At(10, 0, 10);
        schedule.Start({.reminder = true}, times, At(10, 0, 0));
        QCOMPARE(schedule.ReminderMaximum(), 10);
        const auto fired = TickThrough(schedule, times, At(10, 0, 1), At(10, 1, 0),
                                       [](const TaskEvents& events) { return events.reminderDue; });
        QCOMPARE(fired, (std::vector<CivilDateTime>{At(10, 0, 10)}));
        QVERIFY(!schedule.Switches().reminder);
        QCOMPARE(schedule.ReminderProgress(), 0);
    }

    void reminderProgressCountsTicks() {
        TaskSchedule schedule;
        TaskTimes times;
        times.reminderAt = At(11, 0, 0);
        schedule.Start({.reminder = true}, times, At(10, 0, 0));
        TickThrough(schedule, times, At(10, 0, 1), At(10, 0, 5), [](const TaskEvents&) { return false; });
        QCOMPARE(schedule.ReminderProgress(), 5);
        QCOMPARE(schedule.ReminderMaximum(), 3600);
    }

    void shutdownIsDueAtItsSecondOnly() {
        TaskSchedule schedule;
        TaskTimes times;
        times.shutdownAt = At(10, 10, 0);
        schedule.Start({.shutdown = true}, times, At(10, 0, 0));
        const auto fired = TickThrough(schedule, times, At(10, 0, 1), At(10, 20, 0),
                                       [](const TaskEvents& events) { return events.shutdownDue; });
        QCOMPARE(fired, (std::vector<CivilDateTime>{At(10, 10, 0)}));
        QVERIFY(schedule.Switches().shutdown);
    }

    void aLateTickStillCatchesItsDueSecond() {
        TaskSchedule schedule;
        TaskTimes times;
        times.shutdownAt = At(10, 0, 5);
        schedule.Start({.shutdown = true}, times, At(10, 0, 0));
        QVERIFY(!schedule.Tick(times, At(10, 0, 4)).shutdownDue);
        QVERIFY(schedule.Tick(times, At(10, 0, 6)).shutdownDue);
        QVERIFY(!schedule.Tick(times, At(10, 0, 7)).shutdownDue);
    }

    void timesInThePastOrMissingNeverFire_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("in the past") << false;
        QTest::newRow("not a date-time") << true;
    }
    void timesInThePastOrMissingNeverFire() {
        QFETCH(bool, missing);
        TaskSchedule schedule;
        TaskTimes times;
        if (!missing) {
            times.reminderAt = At(9, 0, 0);
            times.shutdownAt = At(9, 30, 0);
            times.eyeRestStart = At(8, 0, 0);
            times.eyeRestMinutes = 30;
        }
        schedule.Start({true, true, true, false}, times, At(10, 0, 0));
        const auto fired = TickThrough(schedule, times, At(10, 0, 1), At(10, 5, 0), [](const TaskEvents& events) {
            return events.eyeRestDue || events.reminderDue || events.shutdownDue;
        });
        QVERIFY(fired.empty());
        QCOMPARE(schedule.ReminderProgress(), 300);
    }

    void freezeAsksForItsTimeEverySecond() {
        TaskSchedule schedule;
        TaskTimes times;
        times.freezeAt = At(8, 0, 0);
        schedule.Start({.freeze = true}, times, At(10, 0, 0));
        QCOMPARE(schedule.Tick(times, At(10, 0, 1)).freezeTo, std::optional(At(8, 0, 0)));
        QCOMPARE(schedule.Tick(times, At(8, 0, 1)).freezeTo, std::optional(At(8, 0, 0)));
        schedule.CancelAll();
        QCOMPARE(schedule.Tick(times, At(8, 0, 1)).freezeTo, std::nullopt);
    }

    void switchedOffTasksDoNothing() {
        TaskSchedule schedule;
        TaskTimes times = EyeRestEvery50MinutesFrom10();
        times.reminderAt = At(10, 0, 2);
        times.freezeAt = At(10, 0, 0);
        schedule.Start({}, times, At(10, 0, 0));
        const TaskEvents events = schedule.Tick(times, At(10, 0, 2));
        QVERIFY(!events.eyeRestDue && !events.reminderDue && !events.shutdownDue && !events.freezeTo);
        QCOMPARE(schedule.ReminderProgress(), 0);
    }
};

QTEST_APPLESS_MAIN(TaskScheduleTest)
#include "task_schedule_test.moc"
