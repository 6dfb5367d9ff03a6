#include "knowledge/knowledge_content.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace qiming::knowledge {

namespace {

// The non-empty lines of a built-in data file; lines starting with '#' are comments.
QStringList DataLines(const QString& name) {
    QFile file(QStringLiteral(":/knowledge/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            lines << trimmed;
    }
    return lines;
}

std::vector<KnowledgeTitle> ReadTitles() {
    std::vector<KnowledgeTitle> titles;
    for (const QString& line : DataLines(QStringLiteral("titles.txt"))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            titles.push_back({line.mid(tab + 1).trimmed(), line.left(tab)});
    }
    return titles;
}

// articles.txt: "[N]" starts article N, "## " a heading, "@name" a built table, any
// other line is a paragraph.
QHash<int, std::vector<TextBlock>> ReadArticles() {
    QHash<int, std::vector<TextBlock>> articles;
    std::vector<TextBlock>* current = nullptr;
    for (const QString& line : DataLines(QStringLiteral("articles.txt"))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = &articles[line.mid(1, line.size() - 2).toInt()];
        else if (current && line.startsWith(QStringLiteral("## ")))
            current->push_back({TextBlock::Kind::Heading, line.mid(3)});
        else if (current && line.startsWith(QLatin1Char('@')))
            current->push_back({TextBlock::Kind::Table, line.mid(1)});
        else if (current)
            current->push_back({TextBlock::Kind::Paragraph, line});
    }
    return articles;
}

// The fields of each row of a tab-separated file after its header line, "<BR>" removed.
std::vector<QStringList> TableRows(const QString& name) {
    std::vector<QStringList> rows;
    QStringList lines = DataLines(name);
    if (!lines.isEmpty())
        lines.removeFirst();
    for (const QString& line : lines)
        rows.push_back(QString(line).remove(QStringLiteral("<BR>")).split(QLatin1Char('\t')));
    return rows;
}

std::vector<SurnameOrigin> ReadSurnameOrigins() {
    std::vector<SurnameOrigin> origins;
    for (const QString& line : DataLines(QStringLiteral("surname_origins.txt"))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            origins.push_back({line.left(tab), line.mid(tab + 1).trimmed()});
    }
    return origins;
}

// baijiaxing.txt: names separated by blanks, "name/reading" where the reading is given.
std::vector<std::vector<ClassicSurname>> ReadClassicSurnames() {
    std::vector<std::vector<ClassicSurname>> lines;
    for (const QString& line : DataLines(QStringLiteral("baijiaxing.txt"))) {
        std::vector<ClassicSurname> names;
        for (const QString& entry : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QLatin1Char('/'));
            names.push_back({parts.first(), parts.size() > 1 ? parts.at(1) : QString()});
        }
        lines.push_back(std::move(names));
    }
    return lines;
}

}  // namespace

const std::vector<KnowledgeTitle>& KnowledgeTitles() {
    static const std::vector<KnowledgeTitle> titles = ReadTitles();
    return titles;
}

const std::vector<TextBlock>& ArticleBlocks(int number) {
    static const QHash<int, std::vector<TextBlock>> articles = ReadArticles();
    static const std::vector<TextBlock> none;
    const auto found = articles.constFind(number);
    return found == articles.constEnd() ? none : *found;
}

const std::vector<NumberText>& NumberTexts() {
    static const std::vector<NumberText> texts = [] {
        std::vector<NumberText> rows;
        for (const QStringList& fields : TableRows(QStringLiteral("n81.tsv")))
            if (fields.size() >= 3)
                rows.push_back({fields[0].toInt(), fields[1], fields[2]});
        return rows;
    }();
    return texts;
}

const std::vector<ThreeTalentsText>& ThreeTalentsTexts() {
    static const std::vector<ThreeTalentsText> texts = [] {
        std::vector<ThreeTalentsText> rows;
        for (const QStringList& fields : TableRows(QStringLiteral("sc.tsv")))
            if (fields.size() >= 3)
                rows.push_back({fields[0], fields[1], fields[2]});
        return rows;
    }();
    return texts;
}

const std::vector<SurnameOrigin>& SurnameOrigins() {
    static const std::vector<SurnameOrigin> origins = ReadSurnameOrigins();
    return origins;
}

const std::vector<std::vector<ClassicSurname>>& ClassicSurnameLines() {
    static const std::vector<std::vector<ClassicSurname>> lines = ReadClassicSurnames();
    return lines;
}

const QString& SiteStylesheet() {
    static const QString stylesheet = DataLines(QStringLiteral("style.css")).join(QLatin1Char('\n'));
    return stylesheet;
}

}  // namespace qiming::knowledge
