#include "ui/clock/time_page.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/clock.h"
#include "clocktool/text_number.h"
#include "clocktool/time_zone_names.h"
#include "platform/system_time.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/clock/clock_face.h"
#include "ui/clock/world_clocks.h"
#include "ui/common/chinese_texts.h"
#include "ui/common/named_widgets.h"
#include "ui/common/user_dialogs.h"

namespace qiming::ui {
namespace {

struct WorldClockRow {
    const char* captionName;
    const char* caption;
    const char* valueName;
};

constexpr std::array<WorldClockRow, kWorldClockCount> kWorldClockRows = {{
    {"标签1", "中国北京标准时间:", "标签5"},
    {"标签2", "英国伦敦标准时间:", "标签6"},
    {"标签3", "西雅图标准时间:", "标签7"},
    {"标签4", "美国纽约标准时间:", "标签10"},
}};

QLabel* Caption(const QString& text, const QRect& place, QWidget* parent) {
    return Placed(new QLabel(text, parent), place);
}

QLineEdit* TimeBox(const QString& name, const QRect& place, QWidget* parent) {
    auto* box = Placed(NamedLineEdit(name, parent), place);
    box->setReadOnly(true);
    return box;
}

int NumberIn(const QString& text) { return clocktool::LeadingNumber(text.toStdString()); }

// The widest world-clock text: two-digit month, day, hour, minute and second.
const QString kWidestWorldClockText = QStringLiteral("2000年12月28日20时08分08秒 星期三");
constexpr int kWorldClockPixelSize = 11;
constexpr int kSmallestWorldClockPixelSize = 8;

// The label's font at the largest pixel size up to 11 at which every world-clock text is
// whole within the label's width.
void FitWorldClockFont(QLabel* label) {
    QFont font = label->font();
    for (int size = kWorldClockPixelSize; size >= kSmallestWorldClockPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(kWidestWorldClockText) <= label->contentsRect().width())
            break;
    }
    label->setFont(font);
}

}  // namespace

TimePage::TimePage(const ClockToolServices& services, QWidget* parent) : QWidget(parent), services_(services) {
    BuildClockArea();
    BuildTimeRow();
}

void TimePage::BuildClockArea() {
    zones_ = new QComboBox(this);
    zones_->setObjectName(QStringLiteral("组合框1"));
    zones_->setGeometry(20, 14, 366, 24);
    for (std::string_view name : clocktool::TimeZoneNames())
        zones_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    zones_->setCurrentIndex(clocktool::BeijingTimeZoneIndex());

    face_ = new ClockFace(this);
    face_->setObjectName(QStringLiteral("画板1"));
    face_->move(20, 52);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("分组框2"));
    group->setGeometry(186, 46, 204, 168);
    for (std::size_t i = 0; i < kWorldClockRows.size(); ++i) {
        const int top = 12 + static_cast<int>(i) * 39;
        Named(Caption(QString::fromUtf8(kWorldClockRows[i].caption), {8, top, 180, 18}, group),
              QString::fromUtf8(kWorldClockRows[i].captionName));
        QLabel* value =
            Named(Caption(QString(), {6, top + 18, 196, 18}, group), QString::fromUtf8(kWorldClockRows[i].valueName));
        value->setStyleSheet(QStringLiteral("color: #00007f;"));
        FitWorldClockFont(value);
        worldClockValues_[i] = value;
    }
}

void TimePage::BuildTimeRow() {
    Caption(QStringLiteral("修改公历日期:"), {20, 218, 84, 22}, this);
    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("公历日期框1"));
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setCalendarPopup(true);
    date_->setGeometry(104, 218, 104, 22);
    Caption(QStringLiteral("公历时间:"), {214, 218, 58, 22}, this);
    hour_ = TimeBox(QStringLiteral("公历时编辑框1"), {272, 218, 36, 22}, this);
    minute_ = TimeBox(QStringLiteral("公历分编辑框1"), {311, 218, 36, 22}, this);
    second_ = TimeBox(QStringLiteral("公历秒编辑框1"), {350, 218, 36, 22}, this);
    edit_ = Placed(NamedButton(QStringLiteral("按钮11"), QStringLiteral("修改时间"), this), {20, 243, 118, 24});
    cancel_ = Placed(NamedButton(QStringLiteral("按钮1"), QStringLiteral("取消时间修改"), this), {144, 243, 118, 24});
    confirm_ = Placed(NamedButton(QStringLiteral("按钮9"), QStringLiteral("确认时间修改"), this), {268, 243, 118, 24});
    QLabel* note = Caption(QStringLiteral("注意:本项修改为立即修改系统日期和时间!"), {20, 268, 366, 16}, this);
    note->setStyleSheet(QStringLiteral("color: #c00000;"));

    connect(hour_, &QLineEdit::textChanged, this, [this](const QString& text) { shownHour_ = NumberIn(text); });
    connect(minute_, &QLineEdit::textChanged, this, [this](const QString& text) { shownMinute_ = NumberIn(text); });
    connect(second_, &QLineEdit::textChanged, this, [this](const QString& text) { shownSecond_ = NumberIn(text); });
    connect(edit_, &QPushButton::clicked, this, &TimePage::BeginTimeEdit);
    connect(cancel_, &QPushButton::clicked, this, &TimePage::CancelTimeEdit);
    connect(confirm_, &QPushButton::clicked, this, &TimePage::ConfirmTimeEdit);
}

void TimePage::SetTimeBoxes(const calendar::CivilDateTime& now) {
    hour_->setText(QString::number(now.hour));
    minute_->setText(QString::number(now.minute));
    second_->setText(QString::number(now.second));
}

void TimePage::SetShownTime(const calendar::CivilDateTime& now) {
    shownHour_ = now.hour;
    shownMinute_ = now.minute;
    shownSecond_ = now.second;
}

void TimePage::SetUpFields(const calendar::CivilDateTime& now) {
    date_->setDate(ToQDate(now.date));
    SetTimeBoxes(now);
}

void TimePage::SetEditing(bool editing) {
    edit_->setEnabled(!editing);
    cancel_->setEnabled(editing);
    confirm_->setEnabled(editing);
    date_->setEnabled(editing);
    for (QLineEdit* box : {hour_, minute_, second_})
        box->setReadOnly(!editing);
}

void TimePage::ApplyLayout() {
    edit_->setEnabled(true);
    cancel_->setEnabled(false);
    confirm_->setEnabled(false);
    date_->setEnabled(false);
}

void TimePage::Tick(const calendar::CivilDateTime& now) {
    if (liveClock_) {
        SetShownTime(now);
        SetTimeBoxes(now);
    }
    face_->DrawClockHands(shownHour_, shownMinute_, shownSecond_);
    const auto values = WorldClockTexts(now);
    for (std::size_t i = 0; i < values.size(); ++i)
        worldClockValues_[i]->setText(values[i]);
}

void TimePage::BeginTimeEdit() {
    liveClock_ = false;
    SetEditing(true);
}

void TimePage::CancelTimeEdit() {
    SetEditing(false);
    liveClock_ = true;
}

void TimePage::ConfirmTimeEdit() {
    SetSystemTime();
    CancelTimeEdit();
    SetShownTime(services_.clock.Now());
}

bool TimePage::SetSystemTime() {
    const calendar::CivilDateTime moment{ToCivilDate(date_->date()), NumberIn(hour_->text()), NumberIn(minute_->text()),
                                         NumberIn(second_->text())};
    if (!calendar::IsValidDateTime(moment))
        return FailToSetTime(
            QStringLiteral("%1时%2分%3秒不是有效的时间").arg(hour_->text(), minute_->text(), second_->text()));
    return services_.systemTime.SetTo(InstantOf(moment)) || FailToSetTime(services_.systemTime.LastError());
}

bool TimePage::FailToSetTime(const QString& failure) {
    services_.dialogs.Fail(this, QStringLiteral("农历时钟工具"),
                           WithSystemReason(QStringLiteral("修改系统时间失败"), failure));
    return false;
}

}  // namespace qiming::ui
