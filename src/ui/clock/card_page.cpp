#include "ui/clock/card_page.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "calendar/calendar_facility.h"
#include "clocktool/calendar_card.h"
#include "clocktool/date_time_text.h"
#include "clocktool/solar_term_rows.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/clock/converter_panel.h"
#include "ui/clock/lunar_month_view.h"
#include "ui/common/named_widgets.h"

namespace qiming::ui {
namespace {

const QRect kCardPlace(36, 49, 183, 213);
const QRect kTermListPlace(34, 48, 202, 217);
const QColor kWeekendColour(255, 0, 0);
const QColor kDayColour(0, 128, 128);

struct LabelLook {
    QRect place;
    int pixelSize;
    bool bold;
};

// 透明标签1 .. 透明标签6: year-month, day, weekday, time, lunar date, pillars.
constexpr std::array<LabelLook, 6> kLabelLooks = {{
    {{8, 24, 168, 32}, 18, true},
    {{52, 54, 81, 58}, 50, true},
    {{35, 113, 113, 32}, 18, false},
    {{9, 144, 168, 24}, 15, false},
    {{0, 168, 179, 22}, 13, false},
    {{8, 189, 168, 18}, 11, false},
}};

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QPushButton* SideButton(const QString& name, const QString& text, int top, QWidget* parent) {
    return Placed(NamedButton(name, text, parent), {2, top, 32, 40});
}

}  // namespace

CardPage::CardPage(const LunarMonthView& lunarView, QWidget* parent)
    : QWidget(parent),
      lunarView_(lunarView),
      converters_(new ConverterPanel(this)),
      solarTerms_(new QListWidget(this)) {
    auto* backdrop = new QFrame(this);
    backdrop->setObjectName(QStringLiteral("图形按钮1"));
    backdrop->setStyleSheet(QStringLiteral(
        "#图形按钮1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #f6e3c6, stop:1 #d9a86c);"
        " border-radius: 6px; }"));
    backdrop->setGeometry(0, 0, 246, 266);
    backdrop->lower();
    BuildCard();
    converters_->setGeometry(kCardPlace);
    converters_->hide();
    solarTerms_->setObjectName(QStringLiteral("选择列表框1"));
    solarTerms_->setGeometry(kTermListPlace);
    solarTerms_->hide();
    connect(SideButton(QStringLiteral("按钮10"), QStringLiteral("刷新 "), 60, this), &QPushButton::clicked, this,
            &CardPage::ShowCard);
    connect(SideButton(QStringLiteral("按钮7"), QStringLiteral("节气 "), 110, this), &QPushButton::clicked, this,
            &CardPage::ShowSolarTerms);
    connect(SideButton(QStringLiteral("按钮8"), QStringLiteral("四柱 "), 160, this), &QPushButton::clicked, this,
            &CardPage::ToggleConverters);
}

void CardPage::BuildCard() {
    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("图片框4"));
    card_->setStyleSheet(QStringLiteral(
        "#图片框4 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c62828, stop:0.11 #c62828,"
        " stop:0.111 #fffdf6, stop:1 #fff3dc); border: 1px solid #8d5524; border-radius: 4px; }"));
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto* label = new QLabel(card_);
        label->setObjectName(QStringLiteral("透明标签%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPixelSize(kLabelLooks[i].pixelSize);
        font.setBold(kLabelLooks[i].bold);
        label->setFont(font);
        label->setGeometry(kLabelLooks[i].place);
        labels_[i] = label;
    }
    card_->setGeometry(kCardPlace);
}

void CardPage::ShowLabels() {
    for (QLabel* label : labels_)
        label->show();
}

void CardPage::RefreshCalendarCard(const calendar::CivilDateTime& now) {
    const clocktool::CalendarCardTexts texts = clocktool::CalendarCardTextsAt(now);
    CardLabel(1)->setText(Utf8(texts.yearMonth));
    CardLabel(2)->setText(Utf8(texts.day));
    CardLabel(3)->setText(Utf8(texts.weekday));
    CardLabel(5)->setText(Utf8(texts.lunarDate));
    CardLabel(6)->setText(Utf8(texts.pillars));
    SetTextColour(CardLabel(2), texts.weekend ? kWeekendColour : kDayColour);
    SetTextColour(CardLabel(3), texts.weekend ? kWeekendColour : QColor(Qt::black));
}

void CardPage::ShowTime(const calendar::CivilDateTime& now) { CardLabel(4)->setText(Utf8(clocktool::ClockText(now))); }

void CardPage::SetYearMonthLine(const QString& text) { CardLabel(1)->setText(text); }

void CardPage::SetCardShown(bool shown) {
    if (shown)
        ShowLabels();
    card_->setVisible(shown);
}

void CardPage::ShowCard() {
    SetCardShown(true);
    converters_->hide();
    solarTerms_->hide();
}

void CardPage::ToggleConverters() {
    if (!converters_->isHidden()) {
        converters_->hide();
        SetCardShown(true);
    } else {
        converters_->show();
        converters_->raise();
        card_->hide();
        CardLabel(4)->hide();
        solarTerms_->hide();
    }
    const calendar::LunarDate lunar = lunarView_.SelectedLunarDate();
    converters_->ShowLunarDateNumbers(lunar.year, lunar.month, lunar.day);
    converters_->ConvertGregorian();
    converters_->ConvertLunar();
}

void CardPage::ShowSolarTerms() {
    solarTerms_->clear();
    converters_->hide();
    solarTerms_->setVisible(solarTerms_->isHidden());
    if (!solarTerms_->isHidden())
        solarTerms_->raise();
    for (const std::string& row : clocktool::SolarTermRows(lunarView_.SelectedDate().year()))
        solarTerms_->addItem(Utf8(row));
}

}  // namespace qiming::ui
