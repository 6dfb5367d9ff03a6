#pragma once
// The two calendar pages of the clock tool: "农历" (lunar month view, view mode,
// today, explanation) and "公历" (month calendar, year and month boxes, today,
// explanation).
#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qiming::ui {

class LunarMonthView;

// ToggleExplanation: the box takes the view's place and size; a hidden box is
// shown over a hidden view, a shown box is hidden and the view shown again.
void ToggleExplanation(QWidget* box, QWidget* view);

// Fills an explanation box with a text and puts the caret at its start.
void FillExplanation(QPlainTextEdit* box, const QString& text);

class LunarCalendarPage : public QWidget {
    Q_OBJECT
public:
    explicit LunarCalendarPage(QWidget* parent = nullptr);

    LunarMonthView* View() const { return view_; }
    QPlainTextEdit* Explanation() const { return explanation_; }
    // Page chosen: the explanation hidden, the month view shown.
    void ApplyLayout();
    // "今天": the view selects and frames today.
    void ShowToday(const QDate& today);

signals:
    // "今天" pressed; the window answers with ShowToday.
    void todayRequested();

private:
    LunarMonthView* view_ = nullptr;
    QRadioButton* gregorianView_ = nullptr;
    QRadioButton* lunarView_ = nullptr;
    QPushButton* today_ = nullptr;
    QPushButton* explain_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
};

class GregorianCalendarPage : public QWidget {
    Q_OBJECT
public:
    explicit GregorianCalendarPage(QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return calendar_; }
    QPlainTextEdit* Explanation() const { return explanation_; }
    QPushButton* ExplainButton() const { return explain_; }
    // Page chosen: the explanation hidden.
    void ApplyLayout();
    // "今天": the explanation hidden, today selected.
    void ShowToday(const QDate& today);
    // "公历说明": the explanation over the calendar; the year and month boxes
    // shown exactly when the explanation is hidden.
    void ToggleGregorianExplanation();

signals:
    void todayRequested();

private:
    void SetExplanationShown(bool shown);

    QLineEdit* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QPushButton* today_ = nullptr;
    QPushButton* explain_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
};

}  // namespace qiming::ui
