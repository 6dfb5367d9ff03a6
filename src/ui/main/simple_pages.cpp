#include "ui/main/simple_pages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qiming::ui {

ScorePage::ScorePage(QWidget* parent) : QWidget(parent) {
    givenName_ = new QLineEdit(this);
    givenName_->setObjectName(QStringLiteral("编辑框姓名评分"));
    givenName_->setMaxLength(8);
    givenName_->setMaximumWidth(160);
    scoreButton_ = new QPushButton(QStringLiteral("开始评分"), this);
    scoreButton_->setObjectName(QStringLiteral("按钮名字评分"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("请输入名字（不含姓氏）："), this));
    row->addWidget(givenName_);
    row->addWidget(scoreButton_);
    row->addStretch(1);
    auto* hint = new QLabel(QStringLiteral("姓氏取自上方的“姓氏”框；评分结果在“名字评分”窗口中显示。"), this);
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addStretch(1);
}

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent) {
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("超文本框介绍"));
    text->setFrameShape(QFrame::NoFrame);
    const QStringList paragraphs = {
        QStringLiteral("瑞禾清嘉起名软件采用五行平衡取名法，结合宝宝姓氏、性别、生辰八字、天格、地格、人格、外格、总格"
                       "、三才数理、基础运、成功运、人际关系、五行元素、好听等多种因素，真正为您的宝宝取到评分高、数理"
                       "吉祥的好名字，给您宝宝一生都带来好运气。 "),
        QStringLiteral("1、一键生成大量好名字供您选择，翻书、翻字典，都没软件全面，您要做的仅是从其中选择最满意的。"),
        QStringLiteral(
            "2、结合宝宝姓氏、性别、生辰八字、天格、地格、人格、外格、总格、三才等多种因素，取超级吉祥的好名字。"),
        QStringLiteral("3、包含经典模式、高分模式、诗词模式、组合模式、起小名、起英文名等多种强大的取名模式。"),
        QStringLiteral("4、软件上还提供各种取名知识、还有在线新华字典，所以取名无须找大师，你自己就是大师，多看看资料，"
                       "用用软件，亲手给宝宝取名，为你宝宝做一件一生有意义的事。"),
    };
    QString html = QStringLiteral("<h2 style='color:#c00000'>欢迎您使用瑞禾清嘉起名软件</h2>");
    html += QStringLiteral("<p><b>软件介绍：</b></p><p>%1</p>").arg(paragraphs[0].toHtmlEscaped());
    html += QStringLiteral("<p><b>特色功能：</b></p>");
    for (int i = 1; i < paragraphs.size(); ++i)
        html += QStringLiteral("<p>%1</p>").arg(paragraphs[i].toHtmlEscaped());
    text->setHtml(html);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

}  // namespace qiming::ui
