#include "ui/clock/tasks_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "calendar/clock.h"
#include "clocktool/date_time_text.h"
#include "clocktool/text_number.h"
#include "clocktool/time_setting_failure.h"
#include "platform/power_control.h"
#include "platform/system_time.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/common/named_widgets.h"
#include "ui/common/user_dialogs.h"

namespace qiming::ui {
namespace {

// The sentences of the task rows; each run of blanks is the place of a box.
const char* const kEyeRestSentence = "自                            起，每隔     分钟提醒一次。";
const char* const kReminderSentence = "在                            时间到时，提醒内容为：";
const char* const kShutdownSentence = "至                            时，立即关闭计算机。";
const char* const kFreezeSentence = "将时间一直固定在:                            不变!";

constexpr int kTimeBoxWidth = 168;
constexpr int kReminderLeadSeconds = 60 * 60;
constexpr int kShutdownLeadSeconds = 10 * 60;

std::optional<calendar::CivilDateTime> TimeIn(const QLineEdit* box) {
    return clocktool::ParseDateTimeText(box->text().toStdString());
}

// Writes a date-time into a box, showing its beginning.
void SetDateTime(QLineEdit* box, const calendar::CivilDateTime& moment) {
    box->setText(Utf8(clocktool::DateTimeText(moment)));
    box->setCursorPosition(0);
}

void ShowOn(QProgressBar* bar, long long maximum, long long position) {
    // A range of 0..0 would turn the bar into a busy indicator.
    const int top = static_cast<int>(std::clamp<long long>(maximum, 1, INT_MAX));
    bar->setRange(0, top);
    bar->setValue(static_cast<int>(std::clamp<long long>(position, 0, top)));
}

}  // namespace

TasksPage::TasksPage(const ClockToolServices& services, QWidget* parent) : QWidget(parent), services_(services) {
    BuildRows();
}

QLineEdit* TasksPage::Box(const QString& name, int width) {
    auto* box = NamedLineEdit(name, this);
    box->setFixedWidth(width);
    return box;
}

QProgressBar* TasksPage::ProgressBar(const QString& name) {
    auto* bar = Named(new QProgressBar(this), name);
    bar->setTextVisible(false);
    bar->setFixedSize(150, 12);
    ShowOn(bar, 0, 0);
    return bar;
}

QBoxLayout* TasksPage::SentenceRow(const QString& sentence, std::initializer_list<QWidget*> boxes) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 0, 0);
    row->setSpacing(3);
    const QStringList pieces = sentence.split(QRegularExpression(QStringLiteral(" {2,}")));
    auto box = boxes.begin();
    for (const QString& piece : pieces) {
        if (!piece.isEmpty())
            row->addWidget(new QLabel(piece, this));
        if (box != boxes.end() && &piece != &pieces.back())
            row->addWidget(*box++);
    }
    row->addStretch();
    return row;
}

void TasksPage::BuildRows() {
    eyeRestBox_ = NamedCheckBox(QStringLiteral("选择框1"), QStringLiteral("定时提醒保护视力"), this);
    reminderBox_ = NamedCheckBox(QStringLiteral("选择框2"), QStringLiteral("定时提醒事务处理"), this);
    shutdownBox_ = NamedCheckBox(QStringLiteral("选择框3"), QStringLiteral("定时关机"), this);
    freezeBox_ = NamedCheckBox(QStringLiteral("选择框4"), QStringLiteral("时间定身法"), this);
    eyeRestStart_ = Box(QStringLiteral("编辑框2"), kTimeBoxWidth);
    eyeRestMinutes_ = Box(QStringLiteral("编辑框3"), 30);
    reminderAt_ = Box(QStringLiteral("编辑框4"), kTimeBoxWidth);
    reminderText_ = Box(QStringLiteral("编辑框5"), 320);
    shutdownAt_ = Box(QStringLiteral("编辑框6"), kTimeBoxWidth);
    freezeAt_ = Box(QStringLiteral("编辑框7"), kTimeBoxWidth);
    for (QLineEdit* box : {eyeRestStart_, reminderAt_, shutdownAt_, freezeAt_}) {
        QFont compact = box->font();
        compact.setPixelSize(11);
        box->setFont(compact);
    }
    eyeRestProgress_ = ProgressBar(QStringLiteral("进度条1"));
    reminderProgress_ = ProgressBar(QStringLiteral("进度条2"));
    shutdownProgress_ = ProgressBar(QStringLiteral("进度条3"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 4, 6);
    page->setSpacing(3);
    const auto headLine = [this](QCheckBox* box, QProgressBar* bar) {
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addStretch();
        if (bar)
            line->addWidget(bar);
        return line;
    };
    page->addLayout(headLine(eyeRestBox_, eyeRestProgress_));
    page->addLayout(SentenceRow(QString::fromUtf8(kEyeRestSentence), {eyeRestStart_, eyeRestMinutes_}));
    page->addLayout(headLine(reminderBox_, reminderProgress_));
    page->addLayout(SentenceRow(QString::fromUtf8(kReminderSentence), {reminderAt_}));
    auto* textLine = new QHBoxLayout;
    textLine->setContentsMargins(12, 0, 0, 0);
    textLine->addWidget(reminderText_);
    textLine->addStretch();
    page->addLayout(textLine);
    page->addLayout(headLine(shutdownBox_, shutdownProgress_));
    page->addLayout(SentenceRow(QString::fromUtf8(kShutdownSentence), {shutdownAt_}));
    page->addLayout(headLine(freezeBox_, nullptr));
    page->addLayout(SentenceRow(QString::fromUtf8(kFreezeSentence), {freezeAt_}));
    page->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* start = new QPushButton(QStringLiteral("开始执行设定事务"), this);
    start->setObjectName(QStringLiteral("按钮3"));
    auto* cancel = new QPushButton(QStringLiteral("取消所有执行事务"), this);
    cancel->setObjectName(QStringLiteral("按钮6"));
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    buttons->addStretch();
    page->addLayout(buttons);
    connect(start, &QPushButton::clicked, this, &TasksPage::StartTasks);
    connect(cancel, &QPushButton::clicked, this, &TasksPage::CancelAllTasks);
}

void TasksPage::SetUpFields(const calendar::CivilDateTime& now) {
    SetDateTime(eyeRestStart_, now);
    eyeRestMinutes_->setText(QStringLiteral("50"));
    SetDateTime(reminderAt_, clocktool::AddSeconds(now, kReminderLeadSeconds));
    reminderText_->setText(QStringLiteral("现在有一件重要的事情要办!"));
    SetDateTime(shutdownAt_, clocktool::AddSeconds(now, kShutdownLeadSeconds));
    SetDateTime(freezeAt_, now);
    CancelAllTasks();
}

clocktool::TaskTimes TasksPage::ReadTimes() const {
    return {TimeIn(eyeRestStart_), clocktool::LeadingNumber(eyeRestMinutes_->text().toStdString()), TimeIn(reminderAt_),
            TimeIn(shutdownAt_), TimeIn(freezeAt_)};
}

void TasksPage::StartTasks() {
    const clocktool::TaskSwitches switches{eyeRestBox_->isChecked(), reminderBox_->isChecked(),
                                           shutdownBox_->isChecked(), freezeBox_->isChecked()};
    schedule_.Start(switches, ReadTimes(), services_.clock.Now());
    ShowProgress();
}

void TasksPage::CancelAllTasks() {
    for (QCheckBox* box : {eyeRestBox_, reminderBox_, shutdownBox_, freezeBox_})
        box->setChecked(false);
    schedule_.CancelAll();
}

void TasksPage::ShowProgress() {
    ShowOn(eyeRestProgress_, schedule_.EyeRestMaximum(), schedule_.EyeRestProgress());
    ShowOn(reminderProgress_, schedule_.ReminderMaximum(), schedule_.ReminderProgress());
    ShowOn(shutdownProgress_, schedule_.ShutdownMaximum(), schedule_.ShutdownProgress());
}

void TasksPage::NotifyEyeRest() {
    const QString text = QStringLiteral("你已经在电脑前面连续工作") + eyeRestMinutes_->text() +
                         QStringLiteral("分钟了，为了保护眼睛\n和你的身体，请注意休息！");
    std::weak_ptr<int> alive = lifeToken_;
    services_.dialogs.Notify(this, QStringLiteral("休息一会吧！"), text, [this, alive] {
        if (alive.expired())
            return;
        schedule_.EyeRestNoticeClosed();
        ShowProgress();
    });
}

void TasksPage::Tick(const calendar::CivilDateTime& now) {
    const clocktool::TaskEvents events = schedule_.Tick(ReadTimes(), now);
    ShowProgress();
    if (events.eyeRestDue)
        NotifyEyeRest();
    if (events.reminderDue)
        services_.dialogs.Notify(this, QStringLiteral("别忘了！"), reminderText_->text(), nullptr);
    if (events.shutdownDue)
        services_.power.PowerOff();
    if (events.freezeTo)
        FreezeTo(*events.freezeTo);
}

void TasksPage::FreezeTo(const calendar::CivilDateTime& moment) {
    if (services_.systemTime.SetTo(InstantOf(moment)))
        return;
    // Reported once, as 确认时间修改 reports it; the freeze stops instead of failing every second.
    schedule_.StopFreeze();
    freezeBox_->setChecked(false);
    services_.dialogs.Fail(
        this, QStringLiteral("农历时钟工具"),
        QString::fromStdString(clocktool::TimeSettingFailureMessage(services_.systemTime.LastError().toStdString())));
}

}  // namespace qiming::ui
