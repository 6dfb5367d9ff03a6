#pragma once
// "名字评分": the written report on one name (name + score label) for the baby's birth
// data. The main window is hidden while it is open and comes back however the report goes
// away (close button, Esc, Alt+F4, done()).
#include <QDialog>
#include <QPointer>

#include "ui/main/birth_fields.h"

class QTextEdit;

namespace qiming::core {
class NumerologyTexts;
}

namespace qiming::ui {

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    // `texts` is null when the database is not open: the report then stays empty.
    ReportWindow(const QString& request, const BirthFields& birth, const core::NumerologyTexts* texts,
                 QWidget* mainWindow);
    QTextEdit* ReportBox() const { return box_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QTextEdit* box_ = nullptr;
    QPointer<QWidget> mainWindow_;
};

}  // namespace qiming::ui
