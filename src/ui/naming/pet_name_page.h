#pragma once
// Page 9 "取小名": three pet-name patterns filled on a worker when 生成 is pressed, the
// evaluation of a typed pet name, and copying a row by double click.
#include <QWidget>

#include <functional>
#include <optional>

#include "generation/pet_names.h"
#include "ui/common/page_roles.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qiming::ui {

class PetNameTableModel;

class PetNamePage : public QWidget, public GeneratingPage {
    Q_OBJECT
public:
    // `familyName` reads the family-name box; `generateButton` is disabled while a list fills.
    PetNamePage(std::function<QString()> familyName, QPushButton* generateButton, QWidget* parent = nullptr);

    // GeneratePetNames: clears the list and fills it on a worker for the selected pattern.
    void Generate() override;
    // EvaluateCustomPetName: the action of "自定义测算".
    void EvaluateCustomName();
    // CopyPetRow: the selected row's name, reading, verdict and category to the clipboard.
    void CopySelectedRow();

    PetNameTableModel& Rows() const { return *rows_; }
    std::optional<generation::PetPattern> SelectedPattern() const;

signals:
    // A generation run has put its rows into the list.
    void petNamesFilled();

private:
    QWidget* BuildPatternRow();

    std::function<QString()> familyName_;
    QPushButton* generate_;
    PetNameTableModel* rows_ = nullptr;
    QTableView* list_ = nullptr;
    QLineEdit* customName_ = nullptr;
    QRadioButton* doubled_ = nullptr;
    QRadioButton* little_ = nullptr;
    QRadioButton* withEr_ = nullptr;
    generation::RandomEngine random_;
    int run_ = 0;  // the run whose rows may still enter the list
};

}  // namespace qiming::ui
