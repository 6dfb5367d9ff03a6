#include "ui/funtools/prediction_tool_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "report/conception_chart.h"
#include "ui/common/named_widgets.h"
#include "ui/funtools/tool_page_widgets.h"
#include "web/tool_runners.h"

namespace qiming::ui {

namespace {

const QString kNumberIntroduction = QStringLiteral(
    "本数理分析系统可以分析手机号码、电话号码、QQ号码等号码的数理吉凶。有些人会问，号码为什么可能会影响一个人的运势？"
    "其实这就像姓名、风水会影响运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，"
    "也是您与很多人沟通的桥梁！所以『吉』与『凶』关系非常大，的确不可轻忽！ ");

// Adds `text` to `list` unless the list already holds it.
void AddOnce(QComboBox* list, const QString& text) {
    if (list->findText(text) < 0)
        list->addItem(text);
}

}  // namespace

BoyOrGirlPage::BoyOrGirlPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    auto* online = new QGroupBox(QStringLiteral("在线预测"), this);
    auto* onlineForm = new QFormLayout(online);
    motherName_ = NamedLineEdit(QStringLiteral("编辑框生男生女名字"), online);
    age_ = NamedList(QStringLiteral("组合框生男生女岁数"), {}, online);
    month_ = NamedList(QStringLiteral("组合框生男生女月"), {}, online);
    auto* predict = NamedButton(QStringLiteral("按钮开始推算男女"), QStringLiteral("开始推算"), online);
    onlineForm->addRow(QStringLiteral("母亲姓名："), motherName_);
    onlineForm->addRow(QStringLiteral("母亲年龄："), age_);
    onlineForm->addRow(QStringLiteral("受孕月份："), month_);
    onlineForm->addRow(QString(), predict);

    auto* planner = new QGroupBox(QStringLiteral("想要男孩还是女孩"), this);
    auto* plannerForm = new QFormLayout(planner);
    plannerName_ = NamedLineEdit(QStringLiteral("编辑框生男生女名字1"), planner);
    plannerAge_ = NamedList(QStringLiteral("组合框生男生女岁数1"), {}, planner);
    plannerSex_ =
        NamedList(QStringLiteral("组合框生男生女男女"), {QStringLiteral("小王子"), QStringLiteral("小公主")}, planner);
    auto* plan = NamedButton(QStringLiteral("按钮开始想要男女推算"), QStringLiteral("开始推算"), planner);
    plannerForm->addRow(QStringLiteral("母亲姓名："), plannerName_);
    plannerForm->addRow(QStringLiteral("母亲年龄："), plannerAge_);
    plannerForm->addRow(QStringLiteral("想要："), plannerSex_);
    plannerForm->addRow(QString(), plan);

    result_ = NamedTextBox(QStringLiteral("编辑框生男生女查询结果"), this);
    auto* layout = new QVBoxLayout(this);
    auto* forms = new QHBoxLayout;
    forms->addWidget(online);
    forms->addWidget(planner);
    layout->addLayout(forms);
    layout->addWidget(result_);
    connect(predict, &QPushButton::clicked, this, &BoyOrGirlPage::OnPredict);
    connect(plan, &QPushButton::clicked, this, &BoyOrGirlPage::OnPlan);
}

void BoyOrGirlPage::FillLists() {
    const bool firstFill = plannerAge_->count() == 0;
    for (int month = 1; month <= 12; ++month)
        AddOnce(month_, QString::number(month));
    for (int age = report::kConceptionFirstAge; age <= report::kConceptionLastAge; ++age) {
        AddOnce(age_, QString::number(age));
        AddOnce(plannerAge_, QString::number(age));
    }
    if (firstFill)
        plannerAge_->setCurrentText(QStringLiteral("22"));
}

void BoyOrGirlPage::OnPredict() {
    result_->clear();
    fortune::AnswerBoyOrGirl({context_.client, context_.hosts, this}, qtgbk::ToGbk(motherName_->text()),
                             qtgbk::ToGbk(age_->currentText()), qtgbk::ToGbk(month_->currentText()),
                             [this](const auto& answer) { result_->setPlainText(ShownText(answer.output.text)); });
}

void BoyOrGirlPage::OnPlan() {
    const std::string reply =
        report::PlanConception(plannerAge_->currentText().toStdString(), plannerSex_->currentText().toStdString(),
                               plannerName_->text().toStdString());
    result_->setPlainText(ShownLines(reply));
}

NumberReadingPage::NumberReadingPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel(QStringLiteral("标签号码吉凶"), kNumberIntroduction, this));
    auto* input = new QHBoxLayout;
    number_ = NamedLineEdit(QStringLiteral("编辑框分析号码"), this);
    qq_ = new QRadioButton(QStringLiteral("QQ号"), this);
    qq_->setObjectName(QStringLiteral("单选框QQ号"));
    qq_->setChecked(true);
    mobile_ = new QRadioButton(QStringLiteral("手机号"), this);
    mobile_->setObjectName(QStringLiteral("单选框手机号"));
    other_ = new QRadioButton(QStringLiteral("其它号码"), this);
    other_->setObjectName(QStringLiteral("单选框其它号码"));
    auto* read = NamedButton(QStringLiteral("按钮号码吉凶开始分析"), QStringLiteral("开始分析"), this);
    input->addWidget(new QLabel(QStringLiteral("请输入要分析的号码："), this));
    input->addWidget(number_);
    for (QWidget* widget : {static_cast<QWidget*>(qq_), static_cast<QWidget*>(mobile_), static_cast<QWidget*>(other_),
                            static_cast<QWidget*>(read)})
        input->addWidget(widget);
    layout->addLayout(input);
    numberResult_ = NamedTextBox(QStringLiteral("编辑框分析号码结果"), this);
    luckResult_ = NamedTextBox(QStringLiteral("编辑框分析号码结果1"), this);
    personalityResult_ = NamedTextBox(QStringLiteral("编辑框分析号码结果2"), this);
    layout->addWidget(numberResult_);
    layout->addWidget(luckResult_);
    layout->addWidget(personalityResult_);
    connect(read, &QPushButton::clicked, this, &NumberReadingPage::OnRead);
}

void NumberReadingPage::OnRead() {
    const web::NumberKind kind = qq_->isChecked()       ? web::NumberKind::QQ
                                 : mobile_->isChecked() ? web::NumberKind::Mobile
                                 : other_->isChecked()  ? web::NumberKind::Other
                                                        : web::NumberKind::None;
    fortune::AnswerNumberReading({context_.client, context_.hosts, this}, qtgbk::ToGbk(number_->text()), kind,
                                 context_.sources, [this](const auto& answer) {
                                     numberResult_->setPlainText(ShownText(answer.output.number));
                                     luckResult_->setPlainText(ShownText(answer.output.luck));
                                     personalityResult_->setPlainText(ShownText(answer.output.personality));
                                 });
}

FingerprintPage::FingerprintPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    auto* layout = new QFormLayout(this);
    code_ = NamedLineEdit(QStringLiteral("编辑框指纹代码"), this);
    auto* read = NamedButton(QStringLiteral("按钮指纹代码测算"), QStringLiteral("立刻测算"), this);
    codeTitle_ = NamedLabel(QStringLiteral("标签指纹代码为"), ShownText(web::FingerprintCodeTitle()), this);
    codeText_ = NamedLabel(QStringLiteral("标签指纹代码"), QString(), this);
    personality_ = NamedLabel(QStringLiteral("标签性格解析"), QString(), this);
    layout->addRow(QStringLiteral("请输入您的指纹代码："), code_);
    layout->addRow(QString(), read);
    layout->addRow(codeTitle_, codeText_);
    layout->addRow(QStringLiteral("性格解析："), personality_);
    connect(read, &QPushButton::clicked, this, &FingerprintPage::OnRead);
}

void FingerprintPage::OnRead() {
    fortune::AnswerFingerprint({context_.client, context_.hosts, this}, qtgbk::ToGbk(code_->text()),
                               [this](const auto& answer) {
                                   const web::FingerprintReading& reading = answer.output;
                                   // A wrong code empties the title; the next reading restores it.
                                   codeTitle_->setText(ShownText(reading.codeTitle));
                                   codeText_->setText(ShownText(reading.code));
                                   if (reading.personality)
                                       personality_->setText(ShownText(*reading.personality));
                               });
}

}  // namespace qiming::ui
