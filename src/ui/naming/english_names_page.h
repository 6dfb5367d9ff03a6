#pragma once
// Page 7 "取英文名": 生成 lists every English name of the selected sex.
#include <QWidget>

#include <functional>

#include "generation/main_generator.h"
#include "ui/common/page_roles.h"

class QListView;

namespace qiming::ui {

class EntryListModel;

class EnglishNamesPage : public QWidget, public GeneratingPage {
    Q_OBJECT
public:
    // `selectedSex` reads the sex radio buttons of the settings area.
    explicit EnglishNamesPage(std::function<generation::Sex()> selectedSex, QWidget* parent = nullptr);

    // ListEnglishNames: empties the list and shows every entry of the sex's list.
    void Generate() override;
    EntryListModel& Names() const { return *names_; }

private:
    std::function<generation::Sex()> selectedSex_;
    EntryListModel* names_ = nullptr;
    QListView* list_ = nullptr;
};

}  // namespace qiming::ui
