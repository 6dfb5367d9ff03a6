#pragma once
// Runs the main generator on its four timers (two lengths for each sex), 30 ms a tick,
// and appends every listed name to the result list.
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "generation/main_generator.h"
#include "generation/run_state.h"

class QTimer;

namespace qiming::ui {

class EntryListModel;

class GeneratorRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMilliseconds = 30;

    // `currentFamilyName` and `settings` are read afresh at every tick.
    GeneratorRunner(const core::ThreeTalentsTable& verdicts, EntryListModel& results,
                    std::function<QString()> currentFamilyName,
                    std::function<generation::GenerationSettings()> settings, QObject* parent = nullptr);

    // A press of Generate on the naming page. Idle: clears the list and starts the timer of
    // `sex` and `length` (any length but 2 or 3 starts nothing); running: pauses that run's
    // timer; paused: continues it. The run keeps its own timer whatever is selected later.
    void PressGenerate(generation::Sex sex, int length);
    // "停止": stops every timer; the run is idle.
    void StopAll();
    generation::RunState State() const { return state_; }
    // Generate pressed with a restriction: the element buckets follow the sex.
    void FillBuckets(generation::Sex sex);
    bool IsRunning(generation::Sex sex, int length) const;
    QTimer* TimerFor(generation::Sex sex, int length) const;
    const generation::MainGenerator& Generator() const { return generator_; }

signals:
    void stateChanged(generation::RunState state);

private:
    void SetState(generation::RunState state);
    void Tick(generation::Sex sex, int length);

    generation::MainGenerator generator_;
    EntryListModel& results_;
    std::function<QString()> currentFamilyName_;
    std::function<generation::GenerationSettings()> settings_;
    std::array<QTimer*, 4> timers_{};  // boys 2, girls 2, boys 3, girls 3
    generation::RunState state_ = generation::RunState::Idle;
    QTimer* runTimer_ = nullptr;  // the timer of the current run; null when idle
};

}  // namespace qiming::ui
