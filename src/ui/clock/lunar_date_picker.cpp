#include "ui/clock/lunar_date_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

#include "calendar/calendar_facility.h"
#include "calendar/lunar_names.h"
#include "ui/clock/civil_time_qt.h"

namespace qiming::ui {

LunarDatePicker::LunarDatePicker(QWidget* parent)
    : QWidget(parent), years_(new QComboBox(this)), months_(new QComboBox(this)), days_(new QComboBox(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (QComboBox* list : {years_, months_, days_}) {
        list->setMaxVisibleItems(15);
        row->addWidget(list);
    }
    row->setStretch(0, 5);
    row->setStretch(1, 4);
    row->setStretch(2, 4);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        years_->addItem(QString::number(year), year);
    connect(years_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_)
            return;
        // The chosen month and day stay when the year changes; a leap month the new
        // year lacks becomes its plain month, a day past the month's end its last day.
        const std::optional<clocktool::LunarYearMonth> month = ChosenMonth();
        filling_ = true;
        FillMonths(month ? month->month : 1, month && month->leap);
        FillDays(days_->currentIndex() + 1);
        filling_ = false;
        OnPartChosen();
    });
    connect(months_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_)
            return;
        filling_ = true;
        FillDays(days_->currentIndex() + 1);
        filling_ = false;
        OnPartChosen();
    });
    connect(days_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            OnPartChosen();
    });
    SetDate(QDate::currentDate());
}

void LunarDatePicker::FillMonths(int month, bool leap) {
    yearMonths_ = clocktool::LunarYearMonths(years_->currentData().toInt());
    months_->clear();
    for (const clocktool::LunarYearMonth& each : yearMonths_)
        months_->addItem(Utf8(clocktool::LunarMonthTitle(each.month, each.leap)));
    months_->setCurrentIndex(std::max(0, clocktool::PlaceOfMonth(yearMonths_, month, leap)));
}

std::optional<clocktool::LunarYearMonth> LunarDatePicker::ChosenMonth() const {
    const int index = months_->currentIndex();
    if (index < 0 || index >= static_cast<int>(yearMonths_.size()))
        return std::nullopt;
    return yearMonths_[static_cast<std::size_t>(index)];
}

void LunarDatePicker::FillDays(int day) {
    days_->clear();
    const int index = months_->currentIndex();
    if (index < 0 || index >= static_cast<int>(yearMonths_.size()))
        return;
    const int length = yearMonths_[static_cast<std::size_t>(index)].length;
    for (int d = 1; d <= length; ++d)
        days_->addItem(Utf8(calendar::LunarDayName(d)));
    days_->setCurrentIndex(std::clamp(day, 1, length) - 1);
}

void LunarDatePicker::OnPartChosen() { emit dateChanged(Date()); }

QDate LunarDatePicker::Date() const {
    const std::optional<clocktool::LunarYearMonth> month = ChosenMonth();
    if (!month || days_->currentIndex() < 0)
        return {};
    return ToQDate(month->firstDay).addDays(days_->currentIndex());
}

void LunarDatePicker::SetLunarDate(int year, int month, bool leap, int day) {
    filling_ = true;
    years_->setCurrentIndex(std::clamp(year, kFirstYear, kLastYear) - kFirstYear);
    FillMonths(month, leap);
    FillDays(day);
    filling_ = false;
    OnPartChosen();
}

void LunarDatePicker::SetDate(const QDate& date) {
    const calendar::LunarDate lunar = calendar::LunarDateOf(ToCivilDate(date));
    if (lunar.year < kFirstYear || lunar.year > kLastYear)
        return;
    SetLunarDate(lunar.year, lunar.month, lunar.leap, lunar.day);
}

}  // namespace qiming::ui
