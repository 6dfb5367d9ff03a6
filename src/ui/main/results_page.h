#pragma once
// Page 0 "宝宝取名": the main result list and the pick box "自选列表".
#include <QSet>
#include <QWidget>

#include "ui/common/page_roles.h"

class QListView;
class QTextEdit;

namespace qiming::ui {

class EntryListModel;

class UserDialogs;

class ResultsPage : public QWidget, public GeneratingPage, public NameMenuPage {
    Q_OBJECT
public:
    explicit ResultsPage(UserDialogs& dialogs, QWidget* parent = nullptr);

    // The main generator request; the window connects it to its own handling.
    void Generate() override { emit generateRequested(); }
    void ReportOnSelected() override;
    std::string SelectedFullName() const override;
    void CopySelected() override;
    void AddSelectedToList() override { AddToPickBox(SelectedEntry()); }

    EntryListModel& Results() const { return *results_; }
    QListView* ResultList() const { return list_; }
    QTextEdit* PickBox() const { return pickBox_; }
    // Text of the selected result row, or empty.
    QString SelectedEntry() const;

    // Adds a result entry to the pick box once per program run: red for 100 points,
    // blue otherwise, 10 pt, after a line break. Empty entries and repeats do nothing.
    void AddToPickBox(const QString& entry);
    const QSet<QString>& PickedEntries() const { return pickedEntries_; }
    // The pick box as the text export writes it: lines joined by CR LF.
    QString PickBoxText() const;

signals:
    void reportRequested(const QString& request, bool modal);
    void generateRequested();

private:
    UserDialogs& dialogs_;
    EntryListModel* results_ = nullptr;
    QListView* list_ = nullptr;
    QTextEdit* pickBox_ = nullptr;
    QSet<QString> pickedEntries_;
};

}  // namespace qiming::ui
