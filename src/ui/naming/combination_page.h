#pragma once
// Page 2 "组合模式": every two-character name made of the Chinese characters of a text
// the user typed or pasted, listed with pinyin, elements, strokes, grids and score.
#include <QWidget>

#include "ui/common/page_roles.h"
#include "ui/naming/naming_mode_services.h"

class QPlainTextEdit;

namespace qiming::ui {

class NameListPanel;

class CombinationPage : public QWidget, public GeneratingPage, public NameMenuPage {
    Q_OBJECT
public:
    explicit CombinationPage(NamingModeServices services, QWidget* parent = nullptr);

    // GenerateCombinations: extracts the characters, then lists all ordered pairs behind
    // the family name on a worker; 生成 is disabled until the list is full.
    void Generate() override;
    void ReportOnSelected() override;
    std::string SelectedFullName() const override;
    void CopySelected() override { ReportOnSelected(); }
    void AddSelectedToList() override;

    QPlainTextEdit* CharacterBox() const { return characters_; }
    NameListPanel& List() const { return *list_; }

signals:
    void reportRequested(const QString& request, bool modal);

private:
    NamingModeServices services_;
    QPlainTextEdit* characters_ = nullptr;
    NameListPanel* list_ = nullptr;
};

}  // namespace qiming::ui
