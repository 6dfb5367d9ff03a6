#pragma once
// "生辰八字": the pillars, elements, element counts, missing elements and zodiac naming
// advice of the birth data captured when the window opens. The analysis runs on a worker;
// the window opens at once and fills when it ends (results of a closed window are dropped).
#include <QDialog>
#include <QFutureWatcher>

#include "report/eight_characters.h"
#include "ui/main/birth_fields.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace qiming::ui {

class EightCharactersWindow : public QDialog {
    Q_OBJECT
public:
    EightCharactersWindow(const BirthFields& birth, QWidget* parent = nullptr);

signals:
    void analysisShown();

private:
    void Show(const report::EightCharactersAnalysis& analysis);

    QPlainTextEdit* analysis_ = nullptr;
    QListWidget* elements_ = nullptr;
    QLabel* missing_ = nullptr;
    QPlainTextEdit* advice_ = nullptr;
    QFutureWatcher<report::EightCharactersAnalysis> watcher_;
};

}  // namespace qiming::ui
