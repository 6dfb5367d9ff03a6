#pragma once
// Page 5 "取名知识": the tree of knowledge titles 树型框1 and the browser 超文本浏览框3 that
// shows the chosen article from the knowledge site. The tree is filled on a worker the
// first time the page is shown, whether the toolbar or the page's tab opened it; the
// browser is created when the first article is shown.
#include <QFutureWatcher>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/common/page_roles.h"

class QTreeWidget;
class QVBoxLayout;

namespace qiming::ui {

class KnowledgePage : public QWidget, public ToolbarOpenedPage {
    Q_OBJECT
public:
    // `knowledgeBaseUrl`: "http://HOST[:PORT]" of the knowledge site; empty when there is none.
    explicit KnowledgePage(QString knowledgeBaseUrl, QWidget* parent = nullptr);
    ~KnowledgePage() override;

    QTreeWidget* Tree() const { return tree_; }
    // The article browser; null until an article was shown.
    QWidget* Browser() const { return browser_; }

    // Toolbar button 5: EnsureTreeFilled.
    void OpenedFromToolbar() override;
    // Fills the tree unless it already holds 10 titles or is being filled.
    void EnsureTreeFilled();
    // Adds every knowledge title to the tree on a worker, in batches, each with its number.
    void FillKnowledgeTree();
    // A fill has started and not yet added its last title.
    bool IsFillingTree() const { return treeFilling_; }
    // The browser goes to the article of the selected title.
    void ShowKnowledgeArticle();

signals:
    // Every title is in the tree.
    void knowledgeTreeFilled();

protected:
    // However the page is reached (toolbar, tab, program start), it shows its titles.
    void showEvent(QShowEvent* event) override;

private:
    struct TitleBatch {
        int firstNumber = 1;
        QStringList titles;
    };
    void AddTitles(const TitleBatch& batch);
    QWidget* EnsureBrowser();

    QString baseUrl_;
    QTreeWidget* tree_ = nullptr;
    QVBoxLayout* browserArea_ = nullptr;
    QWidget* browser_ = nullptr;
    QFutureWatcher<TitleBatch> filling_;
    // From the start of a fill until its last titles are in the tree (the worker may end
    // before its batches have arrived).
    bool treeFilling_ = false;
};

}  // namespace qiming::ui
