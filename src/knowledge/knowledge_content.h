#pragma once
// The written content of the knowledge site, kept as text files under data and built into
// the program: the article titles with the topic each article is written from, the 366
// articles, the 81-number and three-talents texts the articles' tables quote, the origins
// of the common family names, the classic surname list and the site's stylesheet.
// Everything is read once and never changes.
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

// A block of an article: a heading, a paragraph, or a table the site builds from the
// program's own data (text: the table's name, e.g. "n81-lucky").
struct TextBlock {
    enum class Kind { Heading, Paragraph, Table };
    Kind kind = Kind::Paragraph;
    QString text;
};
// The blocks of article `number` (1 to kKnowledgeTitleCount), in order; empty for other
// numbers.
const std::vector<TextBlock>& ArticleBlocks(int number);

// A row of the 81-number texts (data/n81.tsv) and of the three-talents texts (data/sc.tsv),
// "<BR>" breaks removed.
struct NumberText {
    int number = 0;
    QString summary;
    QString verdict;
};
const std::vector<NumberText>& NumberTexts();
struct ThreeTalentsText {
    QString key;  // heaven, person, earth elements, e.g. 木火土
    QString heading;
    QString verdict;
};
const std::vector<ThreeTalentsText>& ThreeTalentsTexts();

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
