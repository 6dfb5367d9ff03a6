#pragma once
// The offline inner pages of the fun tools: the 黄道 days of 2012 (page 0), festivals
// (page 1), the zodiac year fortunes (page 4) and the zodiac year table (page 5).
#include <QWidget>

class QComboBox;
class QPlainTextEdit;

namespace qiming::ui {

// A read-only text page; `name` is the text box's objectName.
QWidget* MakeTextPage(const QString& name, const QString& text);

QWidget* MakeAuspiciousDaysPage();
// The festivals text from the program's resources.
QWidget* MakeFestivalsPage();
QWidget* MakeZodiacTablePage();

// The list of the twelve animals and the fortune text of the chosen one. The texts are
// read from `textFolder` (01-rat.txt … 12-pig.txt, UTF-8) when an animal is chosen.
class ZodiacYearPage : public QWidget {
    Q_OBJECT
public:
    // The program's texts are in the resource folder ":/zodiac".
    explicit ZodiacYearPage(QString textFolder, QWidget* parent = nullptr);

    // ShowZodiacYearText: the text of the animal whose item the list shows; a text that
    // matches no item leaves the box as it is.
    void ShowZodiacYearText();

private:
    QString textFolder_;
    QComboBox* animals_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace qiming::ui
