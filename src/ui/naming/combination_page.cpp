#include "ui/naming/combination_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/text.h"
#include "generation/combination.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/main/name_list_panel.h"
#include "ui/main/settings_panel.h"

namespace qiming::ui {

namespace {
const QString kInitialCharacters = QStringLiteral("圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇");
}

CombinationPage::CombinationPage(NamingModeServices services, QWidget* parent) : QWidget(parent), services_(services) {
    auto* hint = new QLabel(QStringLiteral("请输入要用于取名的汉字。格式随意，软件会智能提取汉字。"), this);
    hint->setObjectName(QStringLiteral("标签组合模式提示"));
    characters_ = new QPlainTextEdit(kInitialCharacters, this);
    characters_->setObjectName(QStringLiteral("编辑框名字"));
    characters_->setMaximumHeight(80);
    list_ = new NameListPanel(services_.verdicts, QStringLiteral("组合模式_超级列表框"),
                              QStringLiteral("进度条组合模式"), Qt::Horizontal, this);
    connect(list_->View(), &QTableView::doubleClicked, this, &CombinationPage::ReportOnSelected);
    connect(list_, &NameListPanel::filled, this, [this] { services_.settings.GenerateButton()->setEnabled(true); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(characters_);
    layout->addWidget(list_, 1);
}

void CombinationPage::Generate() {
    const std::string family = qtgbk::ToGbk(services_.settings.FamilyNameText());
    const std::string extracted = generation::ExtractCombinationText(qtgbk::ToGbk(characters_->toPlainText()));
    characters_->setPlainText(qtgbk::FromGbk(extracted));
    services_.settings.GenerateButton()->setEnabled(false);
    list_->Fill(generation::PairedNames(family, generation::CombinationCharacters(extracted)));
}

std::string CombinationPage::SelectedFullName() const { return list_->SelectedName(); }

void CombinationPage::ReportOnSelected() {
    const std::string name = list_->SelectedName();
    if (!name.empty())
        emit reportRequested(list_->ReportRequestFor(name), false);
}

void CombinationPage::AddSelectedToList() {
    const std::string name = list_->SelectedName();
    if (!name.empty())
        AddFavouritesAndReport(services_, this, {name});
}

}  // namespace qiming::ui
