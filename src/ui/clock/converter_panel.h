#pragma once
// The panel 图片框5 of the card page: a date-time converted to its four pillars,
// once from a Gregorian date and once from a lunar date.
#include <QFrame>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace qiming::calendar {
struct CivilDateTime;
}

namespace qiming::ui {

class LunarDatePicker;

class ConverterPanel : public QFrame {
    Q_OBJECT
public:
    explicit ConverterPanel(QWidget* parent = nullptr);

    // Both dates := the day of `now`, the six time boxes := its hour, minute and
    // second; each change converts again.
    void SetMoment(const calendar::CivilDateTime& now);
    // `透明标签11` := "农历日期:" + year年month月day日 of a lunar date.
    void ShowLunarDateNumbers(int year, int month, int day);

    // Four pillars of the Gregorian date at the typed time into 公历柱编辑框.
    void ConvertGregorian();
    // The same for the lunar date, into 立春编辑框3.
    void ConvertLunar();

private:
    struct TimeBoxes {
        QLineEdit* hour;
        QLineEdit* minute;
        QLineEdit* second;
    };
    TimeBoxes TimeBoxesAt(const QStringList& names, int top);
    static void SetTime(const TimeBoxes& boxes, const calendar::CivilDateTime& now);
    static QString PillarsAt(const QDate& date, const TimeBoxes& boxes);
    QLabel* Caption(const QString& text, const QRect& place);

    QDateEdit* gregorianDate_ = nullptr;
    TimeBoxes gregorianTime_{};
    QLineEdit* gregorianPillars_ = nullptr;
    QLabel* lunarCaption_ = nullptr;
    LunarDatePicker* lunarDate_ = nullptr;
    TimeBoxes lunarTime_{};
    QLineEdit* lunarPillars_ = nullptr;
};

}  // namespace qiming::ui
