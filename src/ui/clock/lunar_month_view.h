#pragma once
// A month calendar whose cells show the Gregorian day with its lunar day, the
// lunar month on 初一, solar terms and festivals. View mode 1 puts the Gregorian
// day first, view mode 0 the lunar text. Arrows, PageUp/PageDown and the wheel step
// months; the inner arrows and Ctrl+PageUp/PageDown step years.
#include <QDate>
#include <QWidget>

#include <vector>

#include "calendar/calendar_facility.h"
#include "clocktool/lunar_month_grid.h"

namespace qiming::ui {

class LunarMonthView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGregorianView = 1;
    static constexpr int kLunarView = 0;

    explicit LunarMonthView(QWidget* parent = nullptr);

    QDate SelectedDate() const { return selected_; }
    void SetSelectedDate(const QDate& date);
    // The lunar date of the selected day (all zero outside the calendar).
    calendar::LunarDate SelectedLunarDate() const;
    int LunarYear() const { return SelectedLunarDate().year; }
    int LunarMonth() const { return SelectedLunarDate().month; }
    int LunarDay() const { return SelectedLunarDate().day; }

    int ViewMode() const { return viewMode_; }
    // The caller redraws the view after setting the mode (update()).
    void SetViewMode(int mode) { viewMode_ = mode; }

    // The day framed as today.
    void SetToday(const QDate& today);

    // The cell rectangle of a day of the shown month, for tests and mouse handling.
    QRect CellRect(int index) const;
    // The header's arrows: a month back or on at its ends, a year back or on beside them
    // (also Ctrl+PageUp and Ctrl+PageDown).
    QRect PreviousMonthArea() const;
    QRect NextMonthArea() const;
    QRect PreviousYearArea() const;
    QRect NextYearArea() const;
    // The header's title ("2014年3月  农历甲午年(马)  二月初八"), between the arrows, in the
    // widget's font made smaller where needed to fit there whole.
    QString Title() const;
    QRect TitleArea() const;
    QFont TitleFont() const;

signals:
    void selectedDateChanged(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EnsureGrid();
    void PaintHeader(QPainter& painter) const;
    void PaintWeekdays(QPainter& painter) const;
    void PaintCell(QPainter& painter, int index) const;

    QDate selected_;
    QDate today_;
    int viewMode_ = kGregorianView;
    int gridYear_ = 0;
    int gridMonth_ = 0;
    std::vector<clocktool::LunarCell> cells_;
};

}  // namespace qiming::ui
