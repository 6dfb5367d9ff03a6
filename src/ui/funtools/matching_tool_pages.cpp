#include "ui/funtools/matching_tool_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/named_widgets.h"
#include "ui/funtools/tool_page_widgets.h"

namespace qiming::ui {

namespace {

const QStringList& Signs() {
    static const QStringList signs = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                      "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
    return signs;
}
const QStringList& Animals() {
    static const QStringList animals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
    return animals;
}
const QStringList& BloodTypes() {
    static const QStringList types = {"AB", "A", "B", "O"};
    return types;
}

// The two choice lists with their captions, above the button.
void ChoiceForm(QWidget* page, const QString& ownCaption, QComboBox* own, const QString& partnerCaption,
                QComboBox* partner, QPushButton* button) {
    auto* form = new QFormLayout;
    form->addRow(ownCaption, own);
    form->addRow(partnerCaption, partner);
    form->addRow(QString(), button);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
}

}  // namespace

BloodTypeMatchPage::BloodTypeMatchPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    own_ = NamedList(QStringLiteral("组合框血型"), BloodTypes(), this);
    partner_ = NamedList(QStringLiteral("组合框血型1"), BloodTypes(), this);
    auto* button = NamedButton(QStringLiteral("按钮查看血型配对"), QStringLiteral("查看"), this);
    ChoiceForm(this, QStringLiteral("我的血型："), own_, QStringLiteral("他/她的血型："), partner_, button);
    result_ = NamedTextBox(QStringLiteral("编辑框血型配对"), this);
    layout()->addWidget(result_);
    connect(button, &QPushButton::clicked, this, &BloodTypeMatchPage::OnMatch);
}

void BloodTypeMatchPage::OnMatch() {
    fortune::AnswerBloodTypeMatch({context_.client, context_.hosts, this}, qtgbk::ToGbk(own_->currentText()),
                                  qtgbk::ToGbk(partner_->currentText()),
                                  [this](const auto& answer) { result_->setPlainText(ShownText(answer.output.text)); });
}

ConstellationMatchPage::ConstellationMatchPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    own_ = NamedList(QStringLiteral("组合框星座"), Signs(), this);
    partner_ = NamedList(QStringLiteral("组合框星座1"), Signs(), this);
    auto* button = NamedButton(QStringLiteral("按钮查看星座配对"), QStringLiteral("开始配对"), this);
    ChoiceForm(this, QStringLiteral("我的星座："), own_, QStringLiteral("他/她的星座："), partner_, button);
    result_ = NamedLabel(QStringLiteral("标签星座配对结果"), QString(), this);
    detail_ = NamedLabel(QStringLiteral("标签星座配对结果1"), QString(), this);
    text_ = NamedTextBox(QStringLiteral("编辑框星座配对结果"), this);
    layout()->addWidget(result_);
    layout()->addWidget(detail_);
    layout()->addWidget(text_);
    connect(button, &QPushButton::clicked, this, &ConstellationMatchPage::OnMatch);
}

void ConstellationMatchPage::OnMatch() {
    fortune::AnswerConstellationMatch({context_.client, context_.hosts, this}, qtgbk::ToGbk(own_->currentText()),
                                      qtgbk::ToGbk(partner_->currentText()), [this](const auto& answer) {
                                          result_->setText(ShownText(answer.output.result));
                                          detail_->setText(ShownText(answer.output.detail));
                                          text_->setPlainText(ShownText(answer.output.text));
                                      });
}

ZodiacMatchPage::ZodiacMatchPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    own_ = NamedList(QStringLiteral("组合框生肖"), Animals(), this);
    partner_ = NamedList(QStringLiteral("组合框生肖1"), Animals(), this);
    auto* button = NamedButton(QStringLiteral("按钮查看生肖"), QStringLiteral("查看配对"), this);
    ChoiceForm(this, QStringLiteral("我的生肖："), own_, QStringLiteral("他/她的生肖："), partner_, button);
    result_ = NamedTextBox(QStringLiteral("编辑框生肖查看"), this);
    layout()->addWidget(result_);
    connect(button, &QPushButton::clicked, this, &ZodiacMatchPage::OnMatch);
}

void ZodiacMatchPage::OnMatch() {
    result_->clear();
    fortune::AnswerZodiacMatch({context_.client, context_.hosts, this}, qtgbk::ToGbk(own_->currentText()),
                               qtgbk::ToGbk(partner_->currentText()),
                               [this](const auto& answer) { result_->setPlainText(ShownText(answer.output.text)); });
}

}  // namespace qiming::ui
