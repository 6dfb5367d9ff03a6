#pragma once
// The "事务" page: four timed tasks (eye-rest reminder, reminder, shutdown, time
// freeze) with their sentences, boxes and progress bars, started and cancelled
// together.
#include <QWidget>

#include <memory>

#include "clocktool/task_schedule.h"
#include "ui/clock/clock_tool_services.h"

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QProgressBar;

namespace qiming::ui {

class TasksPage : public QWidget {
    Q_OBJECT
public:
    TasksPage(const ClockToolServices& services, QWidget* parent = nullptr);

    const clocktool::TaskSchedule& Schedule() const { return schedule_; }

    // Start values of the boxes, from `now`; all four tasks off.
    void SetUpFields(const calendar::CivilDateTime& now);
    // "开始执行设定事务".
    void StartTasks();
    // "取消所有执行事务": the check boxes cleared and the tasks switched off.
    void CancelAllTasks();
    // Once a second: progress, and whatever is due at `now`.
    void Tick(const calendar::CivilDateTime& now);

private:
    QLineEdit* Box(const QString& name, int width);
    QBoxLayout* SentenceRow(const QString& sentence, std::initializer_list<QWidget*> boxes);
    QProgressBar* ProgressBar(const QString& name);
    void BuildRows();
    clocktool::TaskTimes ReadTimes() const;
    void ShowProgress();
    void NotifyEyeRest();
    // Sets the system clock for the time freeze; a failure is reported and ends the freeze.
    void FreezeTo(const calendar::CivilDateTime& moment);

    ClockToolServices services_;
    clocktool::TaskSchedule schedule_;
    // Expires with the page, so a message closed after it never reaches it.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

    QCheckBox* eyeRestBox_ = nullptr;
    QCheckBox* reminderBox_ = nullptr;
    QCheckBox* shutdownBox_ = nullptr;
    QCheckBox* freezeBox_ = nullptr;
    QLineEdit* eyeRestStart_ = nullptr;
    QLineEdit* eyeRestMinutes_ = nullptr;
    QLineEdit* reminderAt_ = nullptr;
    QLineEdit* reminderText_ = nullptr;
    QLineEdit* shutdownAt_ = nullptr;
    QLineEdit* freezeAt_ = nullptr;
    QProgressBar* eyeRestProgress_ = nullptr;
    QProgressBar* reminderProgress_ = nullptr;
    QProgressBar* shutdownProgress_ = nullptr;
};

}  // namespace qiming::ui
