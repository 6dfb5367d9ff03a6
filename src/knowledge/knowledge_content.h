#pragma once
// The written content of the knowledge site, kept as text files under data/knowledge and
// built into the program: the article titles with the topic each article is written
// from, the topics' sections, the origins of the common family names, the classic
// surname list and the site's stylesheet. Everything is read once and never changes.
#include <QString>

#include <vector>

namespace qiming::knowledge {

// Number of article titles; title n (from 1) is article n of the site.
inline constexpr int kKnowledgeTitleCount = 366;

struct KnowledgeTitle {
    QString title;
    QString topic;  // key of the topic the article is written from
};

// The article titles in their fixed order.
const std::vector<KnowledgeTitle>& KnowledgeTitles();

// A block of an article: a heading or a paragraph.
struct TextBlock {
    bool heading = false;
    QString text;
};
// The blocks of a topic, in order; empty for an unknown topic.
const std::vector<TextBlock>& TopicBlocks(const QString& topic);

struct SurnameOrigin {
    QString surname;
    QString origin;
};
const std::vector<SurnameOrigin>& SurnameOrigins();

struct ClassicSurname {
    QString name;     // one or two characters
    QString reading;  // pinyin as a surname where the character's first reading differs; else empty
};
// The classic list of family names in its traditional order, line by line.
const std::vector<std::vector<ClassicSurname>>& ClassicSurnameLines();

// The one stylesheet every page of the site links to.
const QString& SiteStylesheet();

}  // namespace qiming::knowledge
