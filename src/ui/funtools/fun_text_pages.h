#pragma once
// The offline inner pages of the fun tools: the almanac of any year (page 0), festivals
// (page 1), the zodiac year fortunes (page 4) and the zodiac year table (page 5).
#include <QDate>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;

namespace qiming::ui {

// A read-only text page; `name` is the text box's objectName.
QWidget* MakeTextPage(const QString& name, const QString& text);

// A year list (1901 to 2100, `today`'s year shown) above the 黄道吉日 of the chosen year
// with their 建除, 黄道/黑道, 冲煞 and day pillars; 2012 shows the fixed 2012 table.
QWidget* MakeAuspiciousDaysPage(const QDate& today);
// The festivals text from the program's resources.
QWidget* MakeFestivalsPage();
QWidget* MakeZodiacTablePage();

// The list of the twelve animals and the fortune text of the chosen one. The texts are
// read from `textFolder` (01-rat.txt … 12-pig.txt, UTF-8) when an animal is chosen.
class ZodiacYearPage : public QWidget {
    Q_OBJECT
public:
    // The program's texts are in the resource folder ":/zodiac".
    // Beside the fixed 2012 texts, a second list gives each animal's outlook for the 干支
    // year of `today` from its relation to the year's branch.
    ZodiacYearPage(QString textFolder, const QDate& today, QWidget* parent = nullptr);

    // ShowZodiacYearText: the text of the animal whose item the list shows; a text that
    // matches no item leaves the box as it is.
    void ShowZodiacYearText();

private:
    QString textFolder_;
    QComboBox* animals_ = nullptr;
    QComboBox* currentYearAnimals_ = nullptr;
    QDate today_;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace qiming::ui
