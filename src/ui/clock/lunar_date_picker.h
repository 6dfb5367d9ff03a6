#pragma once
// Choosing a lunar date: lunar year, month (leap months included) and day in
// three lists; Date() is the Gregorian day it falls on.
#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

#include "clocktool/lunar_month_grid.h"

class QComboBox;

namespace qiming::ui {

class LunarDatePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstYear = 1901;
    static constexpr int kLastYear = 2099;

    explicit LunarDatePicker(QWidget* parent = nullptr);

    // The Gregorian day of the chosen lunar date.
    QDate Date() const;
    // Chooses the lunar date of a Gregorian day inside the lists' years.
    void SetDate(const QDate& date);

    // Lunar year, month 1..12 (a leap month the year lacks gives its plain month)
    // and day 1..30 (past the month's end gives its last day).
    void SetLunarDate(int year, int month, bool leap, int day);

    QComboBox* YearList() const { return years_; }
    QComboBox* MonthList() const { return months_; }
    QComboBox* DayList() const { return days_; }

signals:
    void dateChanged(const QDate& date);

private:
    void FillMonths(int month, bool leap);
    std::optional<clocktool::LunarYearMonth> ChosenMonth() const;
    void FillDays(int day);
    void OnPartChosen();

    QComboBox* years_ = nullptr;
    QComboBox* months_ = nullptr;
    QComboBox* days_ = nullptr;
    std::vector<clocktool::LunarYearMonth> yearMonths_;
    bool filling_ = false;
};

}  // namespace qiming::ui
