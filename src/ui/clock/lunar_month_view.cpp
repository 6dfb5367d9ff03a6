#include "ui/clock/lunar_month_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "calendar/lunar_names.h"
#include "calendar/sexagenary.h"
#include "clocktool/date_time_text.h"
#include "ui/clock/civil_time_qt.h"

namespace qiming::ui {
namespace {

constexpr int kHeaderHeight = 26;
constexpr int kWeekdayHeight = 20;
constexpr int kArrowWidth = 28;
constexpr const char* kWeekdayHeads[] = {"日", "一", "二", "三", "四", "五", "六"};

const QColor kHeaderColour(178, 34, 34);
const QColor kWeekendColour(220, 0, 0);
const QColor kOtherMonthColour(170, 170, 170);
const QColor kTermColour(0, 128, 0);
const QColor kFestivalColour(200, 0, 0);
const QColor kSelectedColour(255, 228, 181);
const QColor kTodayFrame(178, 34, 34);

QColor LunarTextColour(clocktool::LunarCellKind kind) {
    switch (kind) {
        case clocktool::LunarCellKind::kSolarTerm: return kTermColour;
        case clocktool::LunarCellKind::kFestival:
        case clocktool::LunarCellKind::kMonthStart: return kFestivalColour;
        default: return QColor(90, 90, 90);
    }
}

}  // namespace

LunarMonthView::LunarMonthView(QWidget* parent) : QWidget(parent), selected_(QDate::currentDate()) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(280, 200);
}

void LunarMonthView::SetSelectedDate(const QDate& date) {
    if (!date.isValid() || date == selected_)
        return;
    selected_ = date;
    update();
    emit selectedDateChanged(selected_);
}

void LunarMonthView::SetToday(const QDate& today) {
    today_ = today;
    update();
}

calendar::LunarDate LunarMonthView::SelectedLunarDate() const { return calendar::LunarDateOf(ToCivilDate(selected_)); }

void LunarMonthView::EnsureGrid() {
    if (gridYear_ == selected_.year() && gridMonth_ == selected_.month())
        return;
    gridYear_ = selected_.year();
    gridMonth_ = selected_.month();
    cells_ = clocktool::MonthGrid(gridYear_, gridMonth_);
}

QRect LunarMonthView::CellRect(int index) const {
    const int top = kHeaderHeight + kWeekdayHeight;
    const int cellWidth = width() / 7;
    const int cellHeight = (height() - top) / clocktool::kGridWeeks;
    const int left = (width() - cellWidth * 7) / 2;
    return {left + (index % 7) * cellWidth, top + (index / 7) * cellHeight, cellWidth, cellHeight};
}

QRect LunarMonthView::PreviousMonthArea() const { return {0, 0, kArrowWidth, kHeaderHeight}; }

QRect LunarMonthView::NextMonthArea() const { return {width() - kArrowWidth, 0, kArrowWidth, kHeaderHeight}; }

QRect LunarMonthView::PreviousYearArea() const { return PreviousMonthArea().translated(kArrowWidth, 0); }

QRect LunarMonthView::NextYearArea() const { return NextMonthArea().translated(-kArrowWidth, 0); }

QRect LunarMonthView::TitleArea() const { return {2 * kArrowWidth, 0, width() - 4 * kArrowWidth, kHeaderHeight}; }

QFont LunarMonthView::TitleFont() const {
    constexpr qreal kSmallestPoints = 6;
    const QString title = Title();
    QFont titleFont = font();
    while (QFontMetrics(titleFont).horizontalAdvance(title) > TitleArea().width() &&
           titleFont.pointSizeF() > kSmallestPoints)
        titleFont.setPointSizeF(titleFont.pointSizeF() - 0.5);
    return titleFont;
}

QString LunarMonthView::Title() const {
    const calendar::LunarDate lunar = SelectedLunarDate();
    QString title = QStringLiteral("%1年%2月").arg(selected_.year()).arg(selected_.month());
    if (lunar.year != 0) {
        const int cycle = (lunar.year - 4) % calendar::kCycleLength;
        title += QStringLiteral("  农历%1年(%2)  %3%4")
                     .arg(Utf8(calendar::SexagenaryName(cycle + 1)), Utf8(calendar::ZodiacAnimalOf(lunar.year)),
                          Utf8(clocktool::LunarMonthTitle(lunar.month, lunar.leap)),
                          Utf8(calendar::LunarDayName(lunar.day)));
    }
    return title;
}

void LunarMonthView::PaintHeader(QPainter& painter) const {
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight), kHeaderColour);
    painter.setPen(Qt::white);
    painter.drawText(PreviousMonthArea(), Qt::AlignCenter, QStringLiteral("◀"));
    painter.drawText(NextMonthArea(), Qt::AlignCenter, QStringLiteral("▶"));
    painter.drawText(PreviousYearArea(), Qt::AlignCenter, QStringLiteral("«"));
    painter.drawText(NextYearArea(), Qt::AlignCenter, QStringLiteral("»"));
    painter.setFont(TitleFont());
    painter.drawText(TitleArea(), Qt::AlignCenter, Title());
    painter.setFont(font());
}

void LunarMonthView::PaintWeekdays(QPainter& painter) const {
    for (int column = 0; column < 7; ++column) {
        QRect area = CellRect(column);
        area.setTop(kHeaderHeight);
        area.setHeight(kWeekdayHeight);
        painter.setPen(column == 0 || column == 6 ? kWeekendColour : palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter, QString::fromUtf8(kWeekdayHeads[column]));
    }
}

void LunarMonthView::PaintCell(QPainter& painter, int index) const {
    const clocktool::LunarCell& cell = cells_[static_cast<std::size_t>(index)];
    const QRect area = CellRect(index).adjusted(1, 1, -1, -1);
    const QDate date = ToQDate(cell.date);
    if (date == selected_)
        painter.fillRect(area, kSelectedColour);
    if (date == today_) {
        painter.setPen(kTodayFrame);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    const QString gregorian = QString::number(cell.date.day);
    const QString lunar = Utf8(cell.lunarText);
    const QString first = viewMode_ == kGregorianView ? gregorian : lunar;
    const QString second = viewMode_ == kGregorianView ? lunar : gregorian;
    const QColor dayColour = !cell.inMonth                     ? kOtherMonthColour
                             : clocktool::IsWeekend(cell.date) ? kWeekendColour
                                                               : palette().color(QPalette::WindowText);
    QFont big = font();
    big.setPointSizeF(font().pointSizeF() * 1.25);
    big.setBold(true);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    const QRect upper(area.left(), area.top(), area.width(), area.height() * 3 / 5);
    const QRect lower(area.left(), upper.bottom(), area.width(), area.height() - upper.height());
    painter.setFont(big);
    painter.setPen(viewMode_ == kGregorianView ? dayColour
                   : cell.inMonth              ? LunarTextColour(cell.kind)
                                               : kOtherMonthColour);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, first);
    painter.setFont(small);
    painter.setPen(viewMode_ == kLunarView ? dayColour : cell.inMonth ? LunarTextColour(cell.kind) : kOtherMonthColour);
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, second);
    painter.setFont(font());
}

void LunarMonthView::paintEvent(QPaintEvent*) {
    EnsureGrid();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintHeader(painter);
    PaintWeekdays(painter);
    for (int index = 0; index < static_cast<int>(cells_.size()); ++index)
        PaintCell(painter, index);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LunarMonthView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (PreviousMonthArea().contains(at)) {
        SetSelectedDate(selected_.addMonths(-1));
        return;
    }
    if (NextMonthArea().contains(at)) {
        SetSelectedDate(selected_.addMonths(1));
        return;
    }
    if (PreviousYearArea().contains(at)) {
        SetSelectedDate(selected_.addYears(-1));
        return;
    }
    if (NextYearArea().contains(at)) {
        SetSelectedDate(selected_.addYears(1));
        return;
    }
    EnsureGrid();
    for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
        if (CellRect(index).contains(at)) {
            SetSelectedDate(ToQDate(cells_[static_cast<std::size_t>(index)].date));
            return;
        }
    }
}

void LunarMonthView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        SetSelectedDate(selected_.addMonths(-steps));
}

void LunarMonthView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: SetSelectedDate(selected_.addDays(-1)); break;
        case Qt::Key_Right: SetSelectedDate(selected_.addDays(1)); break;
        case Qt::Key_Up: SetSelectedDate(selected_.addDays(-7)); break;
        case Qt::Key_Down: SetSelectedDate(selected_.addDays(7)); break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const int step = event->key() == Qt::Key_PageUp ? -1 : 1;
            const bool years = event->modifiers().testFlag(Qt::ControlModifier);
            SetSelectedDate(years ? selected_.addYears(step) : selected_.addMonths(step));
            break;
        }
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace qiming::ui
