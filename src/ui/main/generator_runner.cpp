/*
 * Drives the main name generator from four Qt timers, one for each sex and name length; each
 * timeout runs one generator tick and appends any produced entry to the result model.
 * PressGenerate chooses a run's timer only when idle. It then starts or stops that timer according
 * to the state AfterGeneratePress returns, and SetState emits every change. The family name and
 * settings come through callbacks at each tick and are converted to GBK, so edits made during a
 * run reach the next tick. StopAll stops all four timers and resets to idle.
 */
#include "ui/main/generator_runner.h"

#include <QDateTime>
#include <QTimer>

#include "core/text.h"
#include "generation/family_name.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/entry_list_model.h"

namespace qiming::ui {

namespace {

// Matches the order of kTimerNames and timers_: length 3 adds 2 and female adds 1. For example,
// female with length 3 gives 3. Any length other than 3 maps like length 2.
int TimerIndex(generation::Sex sex, int length) {
    return (length == 3 ? 2 : 0) + (sex == generation::Sex::Female ? 1 : 0);
}

const char* const kTimerNames[4] = {"时钟取2个字男名字", "时钟取2个字女名字", "时钟取3个字男名字", "时钟取3个字女名字"};

}  // namespace

// The generator is seeded from the current time in milliseconds, converted to the engine's result
// type, so each launch draws a different sequence.
GeneratorRunner::GeneratorRunner(const core::ThreeTalentsTable& verdicts, EntryListModel& results,
                                 std::function<QString()> currentFamilyName,
                                 std::function<generation::GenerationSettings()> settings, QObject* parent)
    : QObject(parent),
      generator_(verdicts, static_cast<generation::RandomEngine::result_type>(QDateTime::currentMSecsSinceEpoch())),
      results_(results),
      currentFamilyName_(std::move(currentFamilyName)),
      settings_(std::move(settings)) {
    // Even indexes are male and indexes below 2 are length 2. This is the same mapping as
    // TimerIndex, so TimerFor(sex, length) returns the timer whose timeout ticks that same sex and
    // length.
    for (int i = 0; i < 4; ++i) {
        timers_[i] = new QTimer(this);
        timers_[i]->setObjectName(QString::fromUtf8(kTimerNames[i]));
        const auto sex = (i % 2 == 0) ? generation::Sex::Male : generation::Sex::Female;
        const int length = i < 2 ? 2 : 3;
        connect(timers_[i], &QTimer::timeout, this, [this, sex, length] { Tick(sex, length); });
    }
}

QTimer* GeneratorRunner::TimerFor(generation::Sex sex, int length) const { return timers_[TimerIndex(sex, length)]; }

bool GeneratorRunner::IsRunning(generation::Sex sex, int length) const { return TimerFor(sex, length)->isActive(); }

void GeneratorRunner::PressGenerate(generation::Sex sex, int length) {
    using generation::RunState;
    // Only an idle press picks a timer. The length is checked before the list is cleared, so a bad
    // length leaves the list and state as they were. Pause and continue reuse runTimer_ and ignore
    // the arguments.
    if (state_ == RunState::Idle) {
        if (length != 2 && length != 3)
            return;
        results_.Clear();
        runTimer_ = TimerFor(sex, length);
    }
    const RunState next = generation::AfterGeneratePress(state_);
    if (next == RunState::Running)
        runTimer_->start(kTickMilliseconds);
    else
        runTimer_->stop();
    SetState(next);
}

void GeneratorRunner::StopAll() {
    for (QTimer* timer : timers_)
        timer->stop();
    runTimer_ = nullptr;
    SetState(generation::RunState::Idle);
}

void GeneratorRunner::SetState(generation::RunState state) {
    state_ = state;
    emit stateChanged(state);
}

void GeneratorRunner::FillBuckets(generation::Sex sex) { generator_.FillBuckets(sex); }

void GeneratorRunner::Tick(generation::Sex sex, int length) {
    // A family name that does not parse makes the tick do nothing, but the timer keeps running.
    const auto family = generation::ParseFamilyName(qtgbk::ToGbk(currentFamilyName_()));
    if (!family)
        return;
    // A tick may yield nothing; only produced items are appended, converted back from GBK.
    if (auto item = generator_.Tick(sex, length, *family, settings_()))
        results_.AppendRow(qtgbk::FromGbk(*item));
}

}  // namespace qiming::ui
