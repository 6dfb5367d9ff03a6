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

// topics.txt: "[key]" starts a topic, "## " a heading, any other line is a paragraph.
QHash<QString, std::vector<TextBlock>> ReadTopics() {
    QHash<QString, std::vector<TextBlock>> topics;
    std::vector<TextBlock>* current = nullptr;
    for (const QString& line : DataLines(QStringLiteral("topics.txt"))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = &topics[line.mid(1, line.size() - 2)];
        else if (current && line.startsWith(QStringLiteral("## ")))
            current->push_back({true, line.mid(3)});
        else if (current)
            current->push_back({false, line});
    }
    return topics;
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

const std::vector<TextBlock>& TopicBlocks(const QString& topic) {
    static const QHash<QString, std::vector<TextBlock>> topics = ReadTopics();
    static const std::vector<TextBlock> none;
    const auto found = topics.constFind(topic);
    return found == topics.constEnd() ? none : *found;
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
