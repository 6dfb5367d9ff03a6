#include "knowledge/article_pages.h"

#include "knowledge/html_page.h"
#include "knowledge/knowledge_content.h"
#include "knowledge/site_paths.h"

namespace qiming::knowledge {

namespace {

QString ArticleHref(int number) {
    // Sibling pages of the same folder: the file name alone.
    const std::string path = ArticlePath(number);
    return QString::fromStdString(path.substr(path.rfind('/') + 1));
}

QString Blocks(const std::vector<TextBlock>& blocks) {
    QString html;
    for (const TextBlock& block : blocks)
        html += block.heading ? QStringLiteral("<h2>%1</h2>\n").arg(block.text.toHtmlEscaped())
                              : QStringLiteral("<p>%1</p>\n").arg(block.text.toHtmlEscaped());
    return html;
}

QString Neighbours(int number) {
    QString links;
    if (number > 1)
        links += Link(ArticleHref(number - 1), QStringLiteral("上一篇"));
    if (number < kKnowledgeTitleCount)
        links += Link(ArticleHref(number + 1), QStringLiteral("下一篇"));
    return QStringLiteral("<p class=\"nav\">%1</p>\n").arg(links);
}

}  // namespace

std::optional<QString> ArticlePage(int number) {
    const std::vector<KnowledgeTitle>& titles = KnowledgeTitles();
    if (number < 1 || number > static_cast<int>(titles.size()))
        return std::nullopt;
    const KnowledgeTitle& title = titles[static_cast<std::size_t>(number - 1)];
    const QString body = QStringLiteral("<h1>%1</h1>\n").arg(title.title.toHtmlEscaped()) +
                         Blocks(TopicBlocks(title.topic)) + Neighbours(number);
    return HtmlPage(title.title, body);
}

}  // namespace qiming::knowledge
