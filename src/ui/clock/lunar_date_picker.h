#pragma once
// Choosing a lunar date: lunar year, month (leap months included) and day in
// three lists; Date() is the Gregorian day it falls on.
#include <QDate>
#include <QWidget>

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

    // Lunar year, the month's place in its year (0-based, leap months counted)
    // and the day 1..30.
    void SetLunarDate(int year, int monthIndex, int day);

    QComboBox* YearList() const { return years_; }
    QComboBox* MonthList() const { return months_; }
    QComboBox* DayList() const { return days_; }

signals:
    void dateChanged(const QDate& date);

private:
    void FillMonths(int monthIndex);
    void FillDays(int day);
    void OnPartChosen();

    QComboBox* years_ = nullptr;
    QComboBox* months_ = nullptr;
    QComboBox* days_ = nullptr;
    std::vector<clocktool::LunarYearMonth> yearMonths_;
    bool filling_ = false;
};

}  // namespace qiming::ui
