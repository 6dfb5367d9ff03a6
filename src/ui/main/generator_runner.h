#pragma once
// Runs the main generator on its four timers (two lengths for each sex), 30 ms a tick,
// and appends every listed name to the result list.
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "generation/main_generator.h"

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

    // The Generate button's run control for the selected sex and length: from the caption
    // "生成" it clears the list and starts, "暂停" pauses, "继续" continues. Returns the
    // new caption (unchanged for any other caption or length).
    QString RunControl(const QString& caption, generation::Sex sex, int length);
    // "停止": stops every timer.
    void StopAll();
    // Generate pressed with a restriction: the element buckets follow the sex.
    void FillBuckets(generation::Sex sex);
    bool IsRunning(generation::Sex sex, int length) const;
    QTimer* TimerFor(generation::Sex sex, int length) const;
    const generation::MainGenerator& Generator() const { return generator_; }

private:
    void Tick(generation::Sex sex, int length);

    generation::MainGenerator generator_;
    EntryListModel& results_;
    std::function<QString()> currentFamilyName_;
    std::function<generation::GenerationSettings()> settings_;
    std::array<QTimer*, 4> timers_{};  // boys 2, girls 2, boys 3, girls 3
};

}  // namespace qiming::ui
