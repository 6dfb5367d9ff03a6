#pragma once
// The "农历时钟工具" window: the tab control 万年历选择夹 with the pages "农历",
// "公历", "日历牌", "时间" and "事务", and the two timers that drive them
// (时钟1 every second, 时钟2 every minute). Closing the window ends the timers
// and the tasks.
#include <QWidget>

#include "ui/clock/clock_tool_services.h"

class QTabWidget;
class QTimer;

namespace qiming::ui {

class CardPage;
class GregorianCalendarPage;
class LunarCalendarPage;
class TasksPage;
class TimePage;

class ClockToolWindow : public QWidget {
    Q_OBJECT
public:
    enum PageNumber { kLunarPage = 0, kGregorianPage = 1, kCardPage = 2, kTimePage = 3, kTasksPage = 4 };

    explicit ClockToolWindow(const ClockToolServices& services, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    CardPage& Card() const { return *cardPage_; }
    TimePage& Time() const { return *timePage_; }
    TasksPage& Tasks() const { return *tasksPage_; }

    // 时钟1: the hands, the card's clock, the world clocks and the tasks.
    void ClockTick();
    // 时钟2: the card's texts and the day the month view frames as today.
    void RefreshCalendarCard();
    // Sizes of the tab control and the window for the current page.
    void ApplyPageLayout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpClockTool();
    void ConnectPages();
    void StartTimers();

    ClockToolServices services_;
    QTabWidget* pages_ = nullptr;
    LunarCalendarPage* lunarPage_ = nullptr;
    GregorianCalendarPage* gregorianPage_ = nullptr;
    CardPage* cardPage_ = nullptr;
    TimePage* timePage_ = nullptr;
    TasksPage* tasksPage_ = nullptr;
    double zoom_ = 1.0;  // the pages' enlargement for a larger font (PlacedLayoutZoom)
    QTimer* secondTimer_ = nullptr;
    QTimer* minuteTimer_ = nullptr;
};

// Opens a new, non-modal clock tool window that deletes itself when closed.
ClockToolWindow* OpenClockTool(const ClockToolServices& services, QWidget* parent = nullptr);

}  // namespace qiming::ui
