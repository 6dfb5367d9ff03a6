#include "ui/naming/english_names_page.h"

#include <QGroupBox>
#include <QListView>
#include <QVBoxLayout>

#include "core/text.h"
#include "generation/english_names.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/entry_list_model.h"

namespace qiming::ui {

EnglishNamesPage::EnglishNamesPage(std::function<generation::Sex()> selectedSex, QWidget* parent)
    : QWidget(parent), selectedSex_(std::move(selectedSex)) {
    auto* group = new QGroupBox(QStringLiteral("英文名"), this);
    group->setObjectName(QStringLiteral("分组框英文名"));
    names_ = new EntryListModel(this);
    list_ = new QListView(group);
    list_->setObjectName(QStringLiteral("超级列表框取英文名"));
    list_->setModel(names_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

void EnglishNamesPage::Generate() {
    names_->Clear();
    std::vector<QString> entries;
    for (const std::string& entry : generation::EnglishNameEntries(selectedSex_()))
        entries.push_back(qtgbk::FromGbk(entry));
    names_->AppendRows(std::move(entries));
}

}  // namespace qiming::ui
