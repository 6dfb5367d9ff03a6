#include "ui/funtools/fun_tools_page.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>

#include "knowledge/site_paths.h"
#include "ui/common/browser_page.h"
#include "ui/funtools/fun_text_pages.h"
#include "ui/funtools/matching_tool_pages.h"
#include "ui/funtools/prediction_tool_pages.h"
#include "ui/funtools/writing_tool_pages.h"

namespace qiming::ui {

namespace {

const QStringList& MenuTexts() {
    static const QStringList texts = {"黄道吉日",       "节日大全",       "生男生女", "血型配对",
                                      "2012年生肖运程", "生肖纪年对照表", "指纹预测", "星座配对",
                                      "新华字典拼音",   "新华字典笔画",   "分析号码", "生肖配对",
                                      "姓氏起源",       "百家姓",         "藏头诗",   "万年历"};
    return texts;
}

QUrl KnowledgeAddress(const QUrl& site, std::string_view path) {
    const QString relative = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    return site.isEmpty() ? QUrl() : site.resolved(QUrl(relative));
}

}  // namespace

FunToolsPage::FunToolsPage(FunToolsServices services, QWidget* parent) : QWidget(parent) {
    BuildMenu();
    BuildInnerPages(services);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(menu_);
    layout->addWidget(innerPages_, 1);
}

void FunToolsPage::BuildMenu() {
    menu_ = new QToolBox(this);
    menu_->setObjectName(QStringLiteral("卷帘式菜单1"));
    menu_->setFixedWidth(161);
    menuItems_ = new QListWidget(menu_);
    menuItems_->setObjectName(QStringLiteral("卷帘式菜单1项目"));
    menuItems_->addItems(MenuTexts());
    menu_->addItem(menuItems_, QStringLiteral("趣味工具"));
    connect(menuItems_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowFunPage(menuItems_->row(item)); });
}

void FunToolsPage::BuildInnerPages(const FunToolsServices& services) {
    const OnlineToolContext& online = services.online;
    const QUrl& site = services.knowledgeSite;
    boyOrGirl_ = new BoyOrGirlPage(online);
    const QList<QWidget*> pages = {
        MakeAuspiciousDaysPage(QDate::currentDate()),
        MakeFestivalsPage(),
        boyOrGirl_,
        new BloodTypeMatchPage(online),
        new ZodiacYearPage(services.zodiacTextFolder, QDate::currentDate()),
        MakeZodiacTablePage(),
        new FingerprintPage(online),
        new ConstellationMatchPage(online),
        new BrowserPage(QStringLiteral("超文本浏览框2"), KnowledgeAddress(site, knowledge::kPinyinDictionaryPath)),
        new BrowserPage(QStringLiteral("超文本浏览框4"), KnowledgeAddress(site, knowledge::kStrokeDictionaryPath)),
        new NumberReadingPage(online),
        new ZodiacMatchPage(online),
        new BrowserPage(QStringLiteral("超文本浏览框6"), KnowledgeAddress(site, knowledge::kSurnameOriginsPath)),
        new BrowserPage(QStringLiteral("超文本浏览框百家姓"), KnowledgeAddress(site, knowledge::kSurnameListPath)),
        new AcrosticPoemPage(online),
        new QWidget,  // 万年历: showing it opens the clock tool
    };
    innerPages_ = new QTabWidget(this);
    innerPages_->setObjectName(QStringLiteral("高级选择夹2"));
    for (int k = 0; k < pages.size(); ++k)
        innerPages_->addTab(pages[k], QString::number(k + 1));
    innerPages_->tabBar()->hide();  // the menu switches the pages
    connect(innerPages_, &QTabWidget::currentChanged, this, &FunToolsPage::OnFunPageChanged);
}

void FunToolsPage::ShowFunPage(int k) { innerPages_->setCurrentIndex(k); }

void FunToolsPage::OnFunPageChanged(int k) {
    if (k == kCalendarFunPage)
        emit clockToolRequested();
    if (k == kBoyOrGirlFunPage)
        boyOrGirl_->FillLists();
}

}  // namespace qiming::ui
