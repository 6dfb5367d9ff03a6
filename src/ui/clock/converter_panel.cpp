#include "ui/clock/converter_panel.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "calendar/calendar_facility.h"
#include "clocktool/calendar_card.h"
#include "clocktool/text_number.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/clock/lunar_date_picker.h"
#include "ui/common/named_widgets.h"

namespace qiming::ui {
namespace {

constexpr int kLeft = 4;
constexpr int kFieldLeft = 64;
constexpr int kWidth = 175;
constexpr int kRowHeight = 20;

QLineEdit* ResultBox(const QString& name, int top, QWidget* parent) {
    auto* box = Placed(NamedLineEdit(name, parent), {kLeft, top, kWidth, kRowHeight});
    box->setReadOnly(true);
    return box;
}

int NumberIn(const QLineEdit* box) { return clocktool::LeadingNumber(box->text().toStdString()); }

}  // namespace

ConverterPanel::ConverterPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("图片框5"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    Caption(QStringLiteral("公历日期:"), {kLeft, 4, 60, kRowHeight});
    gregorianDate_ = new QDateEdit(this);
    gregorianDate_->setObjectName(QStringLiteral("公历日期框"));
    gregorianDate_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    gregorianDate_->setCalendarPopup(true);
    gregorianDate_->setGeometry(kFieldLeft, 4, kWidth + kLeft - kFieldLeft, kRowHeight);
    Caption(QStringLiteral("公历时间:"), {kLeft, 27, 60, kRowHeight});
    gregorianTime_ = TimeBoxesAt(
        {QStringLiteral("公历时编辑框"), QStringLiteral("公历分编辑框"), QStringLiteral("公历秒编辑框")}, 27);
    Caption(QStringLiteral("公历换算四柱为:"), {kLeft, 50, kWidth, kRowHeight});
    gregorianPillars_ = ResultBox(QStringLiteral("公历柱编辑框"), 71, this);

    lunarCaption_ = Caption(QStringLiteral("农历日期:"), {kLeft, 99, kWidth, kRowHeight});
    lunarCaption_->setObjectName(QStringLiteral("透明标签11"));
    lunarDate_ = new LunarDatePicker(this);
    lunarDate_->setObjectName(QStringLiteral("农历日期框1"));
    lunarDate_->setGeometry(kLeft, 120, kWidth, 22);
    QFont compact = lunarDate_->font();
    compact.setPixelSize(11);
    lunarDate_->setFont(compact);
    Caption(QStringLiteral("农历时间:"), {kLeft, 145, 60, kRowHeight});
    lunarTime_ = TimeBoxesAt({QStringLiteral("公历时1"), QStringLiteral("公历分1"), QStringLiteral("公历秒1")}, 145);
    Caption(QStringLiteral("农历换算四柱为:"), {kLeft, 168, kWidth, kRowHeight});
    lunarPillars_ = ResultBox(QStringLiteral("立春编辑框3"), 189, this);

    connect(gregorianDate_, &QDateEdit::dateChanged, this, &ConverterPanel::ConvertGregorian);
    for (QLineEdit* box : {gregorianTime_.hour, gregorianTime_.minute, gregorianTime_.second})
        connect(box, &QLineEdit::textChanged, this, &ConverterPanel::ConvertGregorian);
    connect(lunarDate_, &LunarDatePicker::dateChanged, this, &ConverterPanel::ConvertLunar);
    for (QLineEdit* box : {lunarTime_.hour, lunarTime_.minute, lunarTime_.second})
        connect(box, &QLineEdit::textChanged, this, &ConverterPanel::ConvertLunar);
}

QLabel* ConverterPanel::Caption(const QString& text, const QRect& place) {
    return Placed(new QLabel(text, this), place);
}

ConverterPanel::TimeBoxes ConverterPanel::TimeBoxesAt(const QStringList& names, int top) {
    constexpr int kBoxWidth = 34;
    constexpr int kGap = 4;
    QLineEdit* boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] =
            Placed(NamedLineEdit(names[i], this), {kFieldLeft + i * (kBoxWidth + kGap), top, kBoxWidth, kRowHeight});
    }
    return {boxes[0], boxes[1], boxes[2]};
}

void ConverterPanel::SetTime(const TimeBoxes& boxes, const calendar::CivilDateTime& now) {
    boxes.hour->setText(QString::number(now.hour));
    boxes.minute->setText(QString::number(now.minute));
    boxes.second->setText(QString::number(now.second));
}

void ConverterPanel::SetMoment(const calendar::CivilDateTime& now) {
    const QDate today = ToQDate(now.date);
    gregorianDate_->setDate(today);
    lunarDate_->SetDate(today);
    SetTime(gregorianTime_, now);
    SetTime(lunarTime_, now);
}

void ConverterPanel::ShowLunarDateNumbers(int year, int month, int day) {
    lunarCaption_->setText(QStringLiteral("农历日期:%1年%2月%3日").arg(year).arg(month).arg(day));
}

QString ConverterPanel::PillarsAt(const QDate& date, const TimeBoxes& boxes) {
    const calendar::CivilDateTime moment{ToCivilDate(date), NumberIn(boxes.hour), NumberIn(boxes.minute),
                                         NumberIn(boxes.second)};
    return Utf8(clocktool::PillarsText(calendar::FourPillarsOf(moment)));
}

void ConverterPanel::ConvertGregorian() {
    gregorianPillars_->setText(PillarsAt(gregorianDate_->date(), gregorianTime_));
}

void ConverterPanel::ConvertLunar() { lunarPillars_->setText(PillarsAt(lunarDate_->Date(), lunarTime_)); }

}  // namespace qiming::ui
