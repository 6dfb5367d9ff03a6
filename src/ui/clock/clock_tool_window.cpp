#include "ui/clock/clock_tool_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QSize>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>

#include "calendar/clock.h"
#include "clocktool/calendar_card.h"
#include "ui/clock/calendar_pages.h"
#include "ui/clock/card_page.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/clock/converter_panel.h"
#include "ui/clock/lunar_month_view.h"
#include "ui/clock/tasks_page.h"
#include "ui/clock/time_page.h"
#include "ui/common/named_widgets.h"

namespace qiming::ui {
namespace {

constexpr std::array<QSize, 5> kTabSizes = {
    QSize(380, 326), QSize(287, 218), QSize(250, 290), QSize(410, 312), QSize(380, 286),
};
constexpr int kWindowExtraWidth = 14;
constexpr int kWindowExtraHeight = 38;
constexpr int kTickMilliseconds = 1000;
constexpr int kCardRefreshMilliseconds = 60000;

// The tab widget's size for `page`: its usual size, grown where a larger font (120 DPI,
// 150 % scale) needs room for the whole tab bar and for the page's widgets under it.
QSize TabWidgetSize(const QTabWidget& pages, int page, const QSize& usual) {
    const QSize bar = pages.tabBar()->sizeHint();
    const QRect content = pages.widget(page)->childrenRect();
    const int frame = 2 * pages.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &pages);
    const QSize needed(std::max(bar.width(), content.right() + 1) + frame, bar.height() + content.bottom() + 1 + frame);
    return usual.expandedTo(needed);
}

}  // namespace

ClockToolWindow::ClockToolWindow(const ClockToolServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), pages_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("农历时钟工具"));
    pages_->setObjectName(QStringLiteral("万年历选择夹"));
    pages_->move(4, 4);
    lunarPage_ = new LunarCalendarPage(pages_);
    gregorianPage_ = new GregorianCalendarPage(pages_);
    cardPage_ = new CardPage(*lunarPage_->View(), pages_);
    timePage_ = new TimePage(services_, pages_);
    tasksPage_ = new TasksPage(services_, pages_);
    pages_->addTab(lunarPage_, QStringLiteral("农历"));
    pages_->addTab(gregorianPage_, QStringLiteral("公历"));
    pages_->addTab(cardPage_, QStringLiteral("日历牌"));
    pages_->addTab(timePage_, QStringLiteral("时间"));
    pages_->addTab(tasksPage_, QStringLiteral("事务"));
    // The pages are laid out by coordinates for the usual font; a larger one enlarges them.
    zoom_ = PlacedLayoutZoom(font());
    for (QWidget* page :
         {static_cast<QWidget*>(lunarPage_), static_cast<QWidget*>(gregorianPage_), static_cast<QWidget*>(cardPage_),
          static_cast<QWidget*>(timePage_), static_cast<QWidget*>(tasksPage_)})
        ZoomPlacedWidgets(page, zoom_);
    secondTimer_ = new QTimer(this);
    secondTimer_->setObjectName(QStringLiteral("时钟1"));
    minuteTimer_ = new QTimer(this);
    minuteTimer_->setObjectName(QStringLiteral("时钟2"));
    ConnectPages();
    SetUpClockTool();
    StartTimers();
}

void ClockToolWindow::ConnectPages() {
    connect(pages_, &QTabWidget::currentChanged, this, &ClockToolWindow::ApplyPageLayout);
    connect(pages_, &QTabWidget::tabBarClicked, this, [this](int page) {
        if (page == pages_->currentIndex())
            ApplyPageLayout();
    });
    connect(lunarPage_, &LunarCalendarPage::todayRequested, this,
            [this] { lunarPage_->ShowToday(ToQDate(services_.clock.Now().date)); });
    connect(gregorianPage_, &GregorianCalendarPage::todayRequested, this,
            [this] { gregorianPage_->ShowToday(ToQDate(services_.clock.Now().date)); });
    connect(gregorianPage_->ExplainButton(), &QAbstractButton::clicked, this,
            [this] { cardPage_->SetYearMonthLine(Utf8(clocktool::CommonEraYearMonth(services_.clock.Now().date))); });
    connect(secondTimer_, &QTimer::timeout, this, &ClockToolWindow::ClockTick);
    connect(minuteTimer_, &QTimer::timeout, this, &ClockToolWindow::RefreshCalendarCard);
}

void ClockToolWindow::SetUpClockTool() {
    const calendar::CivilDateTime now = services_.clock.Now();
    lunarPage_->ShowToday(ToQDate(now.date));
    gregorianPage_->ShowToday(ToQDate(now.date));
    cardPage_->Converters()->SetMoment(now);
    timePage_->SetUpFields(now);
    tasksPage_->SetUpFields(now);
    ApplyPageLayout();
    RefreshCalendarCard();
    timePage_->SetLiveClock(true);
    ClockTick();
}

void ClockToolWindow::StartTimers() {
    secondTimer_->start(kTickMilliseconds);
    minuteTimer_->start(kCardRefreshMilliseconds);
}

void ClockToolWindow::ApplyPageLayout() {
    cardPage_->SetCardShown(false);
    const int page = pages_->currentIndex();
    switch (page) {
        case kLunarPage: lunarPage_->ApplyLayout(); break;
        case kGregorianPage: gregorianPage_->ApplyLayout(); break;
        case kCardPage: cardPage_->SetCardShown(true); break;
        case kTimePage: timePage_->ApplyLayout(); break;
        default: break;
    }
    const int shown = std::clamp(page, 0, static_cast<int>(kTasksPage));
    const QSize tabSize = TabWidgetSize(*pages_, shown, Zoomed(kTabSizes[static_cast<std::size_t>(shown)], zoom_));
    pages_->setGeometry(4, 4, tabSize.width(), tabSize.height());
    setFixedSize(tabSize.width() + kWindowExtraWidth, tabSize.height() + kWindowExtraHeight);
}

void ClockToolWindow::RefreshCalendarCard() {
    const calendar::CivilDateTime now = services_.clock.Now();
    cardPage_->RefreshCalendarCard(now);
    lunarPage_->View()->SetToday(ToQDate(now.date));
}

void ClockToolWindow::ClockTick() {
    const calendar::CivilDateTime now = services_.clock.Now();
    timePage_->Tick(now);
    cardPage_->ShowTime(now);
    tasksPage_->Tick(now);
}

void ClockToolWindow::closeEvent(QCloseEvent* event) {
    secondTimer_->stop();
    minuteTimer_->stop();
    tasksPage_->CancelAllTasks();
    QWidget::closeEvent(event);
}

ClockToolWindow* OpenClockTool(const ClockToolServices& services, QWidget* parent) {
    auto* window = new ClockToolWindow(services, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace qiming::ui
