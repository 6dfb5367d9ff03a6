#include "ui/funtools/writing_tool_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/named_widgets.h"
#include "ui/funtools/tool_page_widgets.h"

namespace qiming::ui {

namespace {
const QString kNameTestInstruction = QStringLiteral(
    " 算命说明：姓名必须输入中文，生日必须输入公历（公历即阳历/新历，农历即阴历/旧历）；如果不分析血型，血型可任选；"
    "如果不分析八字等，出生时分可任选；不影响其它测试结果。输入完毕后请点击下面的开始算命按钮开始！");
}  // namespace

AcrosticPoemPage::AcrosticPoemPage(OnlineToolContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    characters_ = NamedLineEdit(QStringLiteral("编辑框_输入汉字"), this);
    form_ = NamedList(QStringLiteral("组合框五言绝句"), {QStringLiteral("五言绝句"), QStringLiteral("七言律诗")}, this);
    mode_ = NamedList(QStringLiteral("组合框隐藏方式"),
                      {QStringLiteral("藏头"), QStringLiteral("藏中"), QStringLiteral("藏尾")}, this);
    write_ = NamedButton(QStringLiteral("按钮开始作诗"), QStringLiteral("开始作诗"), this);
    status_ = NamedLabel(QStringLiteral("标签藏头诗提示"), QString(), this);
    form->addRow(QStringLiteral("输入汉字："), characters_);
    form->addRow(QStringLiteral("类  型："), form_);
    form->addRow(QStringLiteral("隐藏方式："), mode_);
    form->addRow(write_, status_);
    layout->addLayout(form);
    poem_ = NamedTextBox(QStringLiteral("编辑框_诗词"), this);
    layout->addWidget(poem_);
    connect(write_, &QPushButton::clicked, this, &AcrosticPoemPage::OnWrite);
    characters_->installEventFilter(this);
}

bool AcrosticPoemPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == characters_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        characters_->clear();
    return QWidget::eventFilter(watched, event);
}

void AcrosticPoemPage::OnWrite() {
    poem_->clear();
    write_->setEnabled(false);
    status_->setText(ShownText(web::AcrosticWaitingText()));
    fortune::AnswerAcrosticPoem({context_.client, context_.hosts, this}, qtgbk::ToGbk(characters_->text()),
                                qtgbk::ToGbk(form_->currentText()), qtgbk::ToGbk(mode_->currentText()),
                                context_.sources, [this](const auto& answer) {
                                    poem_->setPlainText(ShownText(answer.output.poem));
                                    status_->setText(ShownText(answer.output.status));
                                    write_->setEnabled(true);
                                });
}

NameTestPage::NameTestPage(OnlineToolContext context, std::function<QString()> familyName,
                           const core::ThreeTalentsTable& verdicts, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), familyName_(std::move(familyName)), verdicts_(verdicts) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel(QStringLiteral("标签8"), kNameTestInstruction, this));
    auto* form = new QFormLayout;
    givenName_ = NamedLineEdit(QStringLiteral("编辑框生辰八字名字"), this);
    auto* test = NamedButton(QStringLiteral("按钮_开始算命"), QStringLiteral("开始算命"), this);
    form->addRow(QStringLiteral("请输入名字："), givenName_);
    form->addRow(QString(), test);
    layout->addLayout(form);
    result_ = NamedTextBox(QStringLiteral("编辑框生辰八字"), this);
    layout->addWidget(result_);
    connect(test, &QPushButton::clicked, this, &NameTestPage::OnTest);
}

void NameTestPage::OnTest() {
    fortune::OfflineSources sources = context_.sources;
    sources.verdicts = &verdicts_;
    fortune::AnswerNameTest({context_.client, context_.hosts, this}, qtgbk::ToGbk(familyName_()),
                            qtgbk::ToGbk(givenName_->text()), birth_ ? birth_() : report::BirthFields{}, sources,
                            [this](const auto& answer) { result_->setPlainText(ShownText(answer.output.text)); });
}

}  // namespace qiming::ui
