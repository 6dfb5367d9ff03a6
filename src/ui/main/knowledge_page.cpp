/*
 * Shows the knowledge titles in a tree that is filled lazily on a worker thread, and opens the
 * selected title's article in a browser made on first use. A QtConcurrent task cuts the title list
 * into batches of 40, each carrying the number of its first title. The QFutureWatcher hands these
 * batches to the page's thread, where AddTitles stores each title's number in the item's user
 * role. Selecting an item reads that number back to build the article URL. treeFilling_ blocks a
 * second fill until the watcher reports finished.
 */
#include "ui/main/knowledge_page.h"

#include <QHBoxLayout>
#include <QTreeWidget>
#include <QUrl>
#include <QtConcurrent>

#include "knowledge/knowledge_content.h"
#include "knowledge/site_paths.h"
#include "ui/common/web_views.h"

namespace qiming::ui {

namespace {

constexpr int kFilledItemCount = 10;  // the tree counts as filled from this many items on
// Titles sent per result, so the tree grows in steps while the worker runs.
constexpr int kTitlesPerBatch = 40;
constexpr int kTreeWidth = 155;
constexpr int kNumberRole = Qt::UserRole;

}  // namespace

KnowledgePage::KnowledgePage(QString knowledgeBaseUrl, QWidget* parent)
    : QWidget(parent), baseUrl_(std::move(knowledgeBaseUrl)) {
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("树型框1"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setFixedWidth(kTreeWidth);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_);
    browserArea_ = new QVBoxLayout;
    layout->addLayout(browserArea_, 1);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &KnowledgePage::ShowKnowledgeArticle);
    // resultsReadyAt gives the half-open range [begin, end) of newly arrived batches. They are
    // added on the watcher's thread, not the worker's.
    connect(&filling_, &QFutureWatcher<TitleBatch>::resultsReadyAt, this, [this](int begin, int end) {
        for (int index = begin; index < end; ++index)
            AddTitles(filling_.resultAt(index));
    });
    // The flag is cleared on the watcher's finished signal, not when the worker's function
    // returns.
    connect(&filling_, &QFutureWatcher<TitleBatch>::finished, this, [this] {
        treeFilling_ = false;
        emit knowledgeTreeFilled();
    });
}

// Blocks until the worker has returned before the watcher is destroyed.
KnowledgePage::~KnowledgePage() { filling_.waitForFinished(); }

void KnowledgePage::OpenedFromToolbar() { EnsureTreeFilled(); }

void KnowledgePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    EnsureTreeFilled();
}

// A fill starts only while the tree has fewer than 10 items and no fill is running.
void KnowledgePage::EnsureTreeFilled() {
    if (tree_->topLevelItemCount() < kFilledItemCount && !treeFilling_)
        FillKnowledgeTree();
}

void KnowledgePage::FillKnowledgeTree() {
    treeFilling_ = true;
    // The worker reads the shared title list and touches nothing of the page; tree items are
    // created only in AddTitles.
    filling_.setFuture(QtConcurrent::run([](QPromise<TitleBatch>& promise) {
        const std::vector<knowledge::KnowledgeTitle>& titles = knowledge::KnowledgeTitles();
        TitleBatch batch;
        for (std::size_t index = 0; index < titles.size(); ++index) {
            batch.titles << titles[index].title;
            // A batch is sent when it reaches 40 titles or the last title is added. For example,
            // 95 titles give batches numbered 1–40, 41–80 and 81–95. std::exchange hands over the
            // full batch and starts an empty one at the next number. An empty title list sends no
            // batch.
            if (batch.titles.size() == kTitlesPerBatch || index + 1 == titles.size()) {
                const int next = batch.firstNumber + static_cast<int>(batch.titles.size());
                promise.addResult(std::exchange(batch, TitleBatch{next, {}}));
            }
        }
    }));
}

void KnowledgePage::AddTitles(const TitleBatch& batch) {
    QList<QTreeWidgetItem*> items;
    for (qsizetype offset = 0; offset < batch.titles.size(); ++offset) {
        auto* item = new QTreeWidgetItem(QStringList{batch.titles.at(offset)});
        // Numbers are 1-based positions in the title list, because the first batch starts at 1 and
        // each later batch continues the count.
        item->setData(0, kNumberRole, batch.firstNumber + static_cast<int>(offset));
        items << item;
    }
    tree_->addTopLevelItems(items);
}

void KnowledgePage::ShowKnowledgeArticle() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    // With nothing selected or no knowledge site configured, nothing is opened.
    if (selected.isEmpty() || baseUrl_.isEmpty())
        return;
    const int number = selected.first()->data(0, kNumberRole).toInt();
    // The article URL is the base URL followed by the path ArticlePath gives for the stored
    // number.
    OpenInWebView(EnsureBrowser(), QUrl(baseUrl_ + QString::fromStdString(knowledge::ArticlePath(number))));
}

QWidget* KnowledgePage::EnsureBrowser() {
    // Whatever CreateWebViewOrNotice returns is added once to the right-hand area and reused for
    // every later article.
    if (!browser_) {
        browser_ = CreateWebViewOrNotice(QStringLiteral("超文本浏览框3"), this);
        browserArea_->addWidget(browser_);
    }
    return browser_;
}

}  // namespace qiming::ui
