#include "knowledge/article_pages.h"

#include <QStringList>

#include <vector>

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

QString TableHtml(const QStringList& header, const std::vector<QStringList>& rows) {
    QString html = QStringLiteral("<table>\n<tr>");
    for (const QString& cell : header)
        html += QStringLiteral("<th>%1</th>").arg(cell.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

bool IsLucky(const QString& verdict) { return verdict.contains(QStringLiteral("吉")); }

// The 81 numbers: all, the lucky (大吉, 吉, 半吉) or the unlucky ones.
QString NumbersTable(const QString& which) {
    std::vector<QStringList> rows;
    for (const NumberText& number : NumberTexts()) {
        const bool lucky = IsLucky(number.verdict);
        if ((which == QStringLiteral("n81-lucky") && !lucky) || (which == QStringLiteral("n81-unlucky") && lucky))
            continue;
        rows.push_back({QString::number(number.number), number.verdict, number.summary});
    }
    return TableHtml({QStringLiteral("数"), QStringLiteral("吉凶"), QStringLiteral("含义")}, rows);
}

QString ThreeTalentsTable() {
    std::vector<QStringList> rows;
    for (const ThreeTalentsText& text : ThreeTalentsTexts())
        rows.push_back({text.key, text.verdict, text.heading.section(QStringLiteral("："), 1)});
    return TableHtml({QStringLiteral("天人地"), QStringLiteral("吉凶"), QStringLiteral("说明")}, rows);
}

// The generating and overcoming cycles of the five elements.
QString ElementsTable() {
    static const QStringList kGenerating = {"木", "火", "土", "金", "水"};
    static const QStringList kOvercoming = {"木", "土", "水", "火", "金"};
    std::vector<QStringList> rows;
    for (qsizetype i = 0; i < kGenerating.size(); ++i)
        rows.push_back({kGenerating[i], kGenerating[(i + 1) % 5], kOvercoming[kOvercoming.indexOf(kGenerating[i])],
                        kOvercoming[(kOvercoming.indexOf(kGenerating[i]) + 1) % 5]});
    return TableHtml({QStringLiteral("五行"), QStringLiteral("所生"), QStringLiteral("五行"), QStringLiteral("所克")},
                     rows);
}

// How the numerology counts strokes: radicals by the characters they come from, number
// characters by their value. These are the rules of the program's stroke table.
QString StrokeRulesTable() {
    static const std::vector<QStringList> kRules = {{"氵", "水", "4", "江 7画"},
                                                    {"扌", "手", "4", "提 13画"},
                                                    {"忄", "心", "4", "情 12画"},
                                                    {"犭", "犬", "4", "狮 14画"},
                                                    {"礻", "示", "5", "祥 11画"},
                                                    {"衤", "衣", "6", "裕 13画"},
                                                    {"王（斜玉旁）", "玉", "5", "琳 13画"},
                                                    {"艹", "艸", "6", "芷 10画"},
                                                    {"辶", "辵", "7", "远（遠）17画"},
                                                    {"阝（在左）", "阜", "8", "阳（陽）17画"},
                                                    {"阝（在右）", "邑", "7", "郑（鄭）19画"},
                                                    {"月（肉月旁）", "肉", "6", "肖 9画"},
                                                    {"一至十", "数值", "1至10", "五 5画，十 10画"}};
    return TableHtml({QStringLiteral("部首或字"), QStringLiteral("按原字"), QStringLiteral("计算笔画"),
                      QStringLiteral("例字（康熙笔画）")},
                     kRules);
}

QString SurnamesTable() {
    std::vector<QStringList> rows;
    for (const SurnameOrigin& origin : SurnameOrigins())
        rows.push_back({origin.surname, origin.origin});
    return TableHtml({QStringLiteral("姓"), QStringLiteral("起源")}, rows);
}

QString BuiltTable(const QString& name) {
    if (name.startsWith(QStringLiteral("n81")))
        return NumbersTable(name);
    if (name == QStringLiteral("sc"))
        return ThreeTalentsTable();
    if (name == QStringLiteral("elements"))
        return ElementsTable();
    if (name == QStringLiteral("strokes"))
        return StrokeRulesTable();
    if (name == QStringLiteral("surnames"))
        return SurnamesTable();
    return {};
}

QString Blocks(const std::vector<TextBlock>& blocks) {
    QString html;
    for (const TextBlock& block : blocks) {
        switch (block.kind) {
            case TextBlock::Kind::Heading:
                html += QStringLiteral("<h2>%1</h2>\n").arg(block.text.toHtmlEscaped());
                break;
            case TextBlock::Kind::Paragraph:
                html += QStringLiteral("<p>%1</p>\n").arg(block.text.toHtmlEscaped());
                break;
            case TextBlock::Kind::Table: html += BuiltTable(block.text); break;
        }
    }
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
                         Blocks(ArticleBlocks(number)) + Neighbours(number);
    return HtmlPage(title.title, body);
}

}  // namespace qiming::knowledge
