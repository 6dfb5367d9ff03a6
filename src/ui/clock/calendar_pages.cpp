#include "ui/clock/calendar_pages.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "clocktool/calendar_explanations.h"
#include "ui/clock/civil_time_qt.h"
#include "ui/clock/lunar_month_view.h"
#include "ui/common/named_widgets.h"

namespace qiming::ui {
namespace {

QPlainTextEdit* ExplanationBox(const QString& name, QWidget* parent) {
    auto* box = NamedTextBox(name, parent);
    box->setReadOnly(true);
    box->hide();
    return box;
}

}  // namespace

void ToggleExplanation(QWidget* box, QWidget* view) {
    box->setGeometry(view->geometry());
    const bool showBox = box->isHidden();
    box->setVisible(showBox);
    view->setVisible(!showBox);
    if (showBox)
        box->raise();
}

void FillExplanation(QPlainTextEdit* box, const QString& text) {
    box->clear();
    box->setPlainText(text);
    box->moveCursor(QTextCursor::Start);
}

LunarCalendarPage::LunarCalendarPage(QWidget* parent)
    : QWidget(parent),
      view_(new LunarMonthView(this)),
      gregorianView_(new QRadioButton(QStringLiteral("公历视图"), this)),
      lunarView_(new QRadioButton(QStringLiteral("农历视图"), this)),
      today_(Placed(NamedButton(QStringLiteral("按钮2"), QStringLiteral("今天"), this), {200, 272, 72, 24})),
      explain_(
          Placed(NamedButton(QStringLiteral("按钮公历说明"), QStringLiteral("农历说明"), this), {280, 272, 90, 24})),
      explanation_(ExplanationBox(QStringLiteral("编辑框农历"), this)) {
    view_->setObjectName(QStringLiteral("农历月历1"));
    view_->setGeometry(5, 5, 365, 262);
    gregorianView_->setObjectName(QStringLiteral("单选框1"));
    gregorianView_->setGeometry(5, 272, 90, 24);
    gregorianView_->setChecked(true);
    lunarView_->setObjectName(QStringLiteral("单选框2"));
    lunarView_->setGeometry(98, 272, 90, 24);
    FillExplanation(explanation_, Utf8(clocktool::LunarCalendarExplanation()));
    connect(gregorianView_, &QRadioButton::clicked, this, [this] {
        view_->SetViewMode(LunarMonthView::kGregorianView);
        view_->update();
    });
    connect(lunarView_, &QRadioButton::clicked, this, [this] {
        view_->SetViewMode(LunarMonthView::kLunarView);
        view_->update();
    });
    connect(explain_, &QPushButton::clicked, this, [this] { ToggleExplanation(explanation_, view_); });
    connect(today_, &QPushButton::clicked, this, &LunarCalendarPage::todayRequested);
}

void LunarCalendarPage::ApplyLayout() {
    explanation_->hide();
    view_->show();
}

void LunarCalendarPage::ShowToday(const QDate& today) {
    view_->SetToday(today);
    view_->SetSelectedDate(today);
}

GregorianCalendarPage::GregorianCalendarPage(QWidget* parent)
    : QWidget(parent),
      year_(new QLineEdit(this)),
      month_(new QComboBox(this)),
      calendar_(new QCalendarWidget(this)),
      today_(Placed(NamedButton(QStringLiteral("按钮5"), QStringLiteral("今天"), this), {146, 3, 60, 24})),
      explain_(Placed(NamedButton(QStringLiteral("按钮4"), QStringLiteral("公历说明"), this), {208, 3, 72, 24})),
      explanation_(ExplanationBox(QStringLiteral("编辑框公历"), this)) {
    year_->setObjectName(QStringLiteral("编辑框1"));
    year_->setGeometry(3, 4, 60, 22);
    month_->setObjectName(QStringLiteral("组合框2"));
    month_->setGeometry(66, 4, 76, 22);
    for (const char* name :
         {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"})
        month_->addItem(QString::fromUtf8(name));
    calendar_->setObjectName(QStringLiteral("月历1"));
    calendar_->setGeometry(3, 30, 277, 154);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    FillExplanation(explanation_, Utf8(clocktool::GregorianCalendarExplanation()));
    connect(explain_, &QPushButton::clicked, this, &GregorianCalendarPage::ToggleGregorianExplanation);
    connect(today_, &QPushButton::clicked, this, &GregorianCalendarPage::todayRequested);
}

void GregorianCalendarPage::ApplyLayout() { SetExplanationShown(false); }

void GregorianCalendarPage::SetExplanationShown(bool shown) {
    explanation_->setVisible(shown);
    calendar_->setVisible(!shown);
    year_->setVisible(!shown);
    month_->setVisible(!shown);
}

void GregorianCalendarPage::ShowToday(const QDate& today) {
    SetExplanationShown(false);
    calendar_->setSelectedDate(today);
}

void GregorianCalendarPage::ToggleGregorianExplanation() {
    ToggleExplanation(explanation_, calendar_);
    year_->setVisible(explanation_->isHidden());
    month_->setVisible(explanation_->isHidden());
}

}  // namespace qiming::ui
