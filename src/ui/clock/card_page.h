#pragma once
// The "日历牌" page: the calendar card 图片框4 with its six labels, the pillar
// converters brought over it by "四柱 " and the solar-term list by "节气 ".
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace qiming::calendar {
struct CivilDateTime;
}

namespace qiming::ui {

class ConverterPanel;
class LunarMonthView;

class CardPage : public QWidget {
    Q_OBJECT
public:
    // `lunarView` is the month view of the "农历" page: its selected date feeds
    // the lunar date caption and the year of the solar-term list.
    CardPage(const LunarMonthView& lunarView, QWidget* parent = nullptr);

    ConverterPanel* Converters() const { return converters_; }
    QFrame* Card() const { return card_; }

    // The card's texts and colours for `now`.
    void RefreshCalendarCard(const calendar::CivilDateTime& now);
    // The card's time label := HH:MM:SS of `now`.
    void ShowTime(const calendar::CivilDateTime& now);
    // The card's year-month line, until the next refresh.
    void SetYearMonthLine(const QString& text);

    // The card (and its labels) shown or hidden, in place at 36,49.
    void SetCardShown(bool shown);
    // "刷新 ": the card in place; the converters and the solar-term list hidden.
    void ShowCard();
    // "四柱 ": the converters over the card, or the card back.
    void ToggleConverters();
    // "节气 ": the solar-term list of the lunar view's year shown or hidden again.
    void ShowSolarTerms();

private:
    QLabel* CardLabel(int number) const { return labels_[static_cast<std::size_t>(number - 1)]; }
    void BuildCard();
    void ShowLabels();

    const LunarMonthView& lunarView_;
    QFrame* card_ = nullptr;
    std::array<QLabel*, 6> labels_{};
    ConverterPanel* converters_ = nullptr;
    QListWidget* solarTerms_ = nullptr;
};

}  // namespace qiming::ui
