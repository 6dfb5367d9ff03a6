#include "knowledge/dictionary_pages.h"

#include <cstdint>
#include <map>
#include <optional>

#include "core/lookups.h"
#include "core/text.h"
#include "knowledge/html_page.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::knowledge {

namespace {

// GB2312 rows 16 to 87 hold the Chinese characters (codes 0xB0A1 to 0xF7FE).
constexpr std::uint16_t kFirstCode = 0xB0A1;
constexpr std::uint16_t kLastCode = 0xF7FE;

CharacterFacts FactsOf(core::Hanzi c) {
    const std::string_view pinyin = core::CharacterPinyin(c);
    return {qtgbk::FromGbk(c.Gbk()), QString::fromLatin1(pinyin.data(), qsizetype(pinyin.size())),
            core::SimplifiedStrokes(c), core::CharacterStrokes(c),
            qtgbk::FromGbk(core::ElementText(core::CharacterElement(c)))};
}

std::vector<CharacterFacts> CollectFacts() {
    std::vector<CharacterFacts> facts;
    for (std::uint16_t code = kFirstCode; code <= kLastCode; ++code)
        if (const std::optional<core::Hanzi> c = core::Hanzi::FromCode(code); c && c->IsGb2312())
            facts.push_back(FactsOf(*c));
    return facts;
}

QString Table(const std::vector<const CharacterFacts*>& rows) {
    QString html = QStringLiteral(
        "<table class=\"zidian\">\n<tr><th>汉字</th><th>拼音</th><th>简体笔画</th><th>康熙笔画</th>"
        "<th>五行</th></tr>\n");
    for (const CharacterFacts* facts : rows)
        html += CharacterRow(*facts) + QLatin1Char('\n');
    return html + QStringLiteral("</table>\n");
}

// Syllable → its characters in code order.
using SyllableMap = std::map<QString, std::vector<const CharacterFacts*>>;

SyllableMap CollectSyllables() {
    SyllableMap syllables;
    for (const CharacterFacts& facts : Gb2312CharacterFacts())
        if (!facts.pinyin.isEmpty())
            syllables[facts.pinyin].push_back(&facts);
    return syllables;
}

using StrokeMap = std::map<int, std::vector<const CharacterFacts*>>;

StrokeMap CollectStrokes() {
    StrokeMap strokes;
    for (const CharacterFacts& facts : Gb2312CharacterFacts())
        strokes[facts.simplifiedStrokes].push_back(&facts);
    return strokes;
}

const SyllableMap& BySyllable() {
    static const SyllableMap syllables = CollectSyllables();
    return syllables;
}

const StrokeMap& ByStrokes() {
    static const StrokeMap strokes = CollectStrokes();
    return strokes;
}

QString LetterOf(const QString& syllable) { return syllable.left(1); }

}  // namespace

const std::vector<CharacterFacts>& Gb2312CharacterFacts() {
    static const std::vector<CharacterFacts> facts = CollectFacts();
    return facts;
}

QString CharacterRow(const CharacterFacts& facts) {
    return QStringLiteral("<tr><td class=\"zi\">%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
        .arg(facts.character, facts.pinyin)
        .arg(facts.simplifiedStrokes)
        .arg(facts.kangxiStrokes)
        .arg(facts.element);
}

QString PinyinIndexPage() {
    QString body =
        QStringLiteral("<h1>新华字典·拼音检字</h1>\n<p>按拼音首字母和音节查找汉字，收录国标一、二级汉字。</p>\n");
    QString letter;
    for (const auto& [syllable, characters] : BySyllable()) {
        if (LetterOf(syllable) != letter) {
            if (!letter.isEmpty())
                body += QStringLiteral("</p>\n");
            letter = LetterOf(syllable);
            body += QStringLiteral("<h2>%1</h2>\n<p class=\"yinjie\">")
                        .arg(Link(letter + QStringLiteral(".htm"), letter.toUpper()));
        }
        body += Link(letter + QStringLiteral(".htm#") + syllable, syllable) + QLatin1Char(' ');
    }
    if (!letter.isEmpty())
        body += QStringLiteral("</p>\n");
    return HtmlPage(QStringLiteral("新华字典拼音"), body);
}

std::optional<QString> PinyinLetterPage(const QString& letter) {
    QString body;
    for (const auto& [syllable, characters] : BySyllable())
        if (LetterOf(syllable) == letter)
            body += QStringLiteral("<h2 id=\"%1\">%1</h2>\n").arg(syllable) + Table(characters);
    if (body.isEmpty())
        return std::nullopt;
    const QString title = QStringLiteral("拼音 %1").arg(letter.toUpper());
    return HtmlPage(title, QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n")
                                   .arg(title, Link(QStringLiteral("./"), QStringLiteral("返回拼音索引"))) +
                               body);
}

QString StrokeIndexPage() {
    QString body = QStringLiteral(
        "<h1>新华字典·笔画检字</h1>\n<p>按简体笔画数查找汉字，收录国标一、二级汉字。</p>\n<p class=\"yinjie\">");
    for (const auto& [strokes, characters] : ByStrokes())
        body += Link(QStringLiteral("%1.htm").arg(strokes),
                     QStringLiteral("%1画（%2字）").arg(strokes).arg(characters.size())) +
                QLatin1Char(' ');
    return HtmlPage(QStringLiteral("新华字典笔画"), body + QStringLiteral("</p>\n"));
}

std::optional<QString> StrokeCountPage(int strokes) {
    const StrokeMap& all = ByStrokes();
    const auto found = all.find(strokes);
    if (found == all.end())
        return std::nullopt;
    const QString title = QStringLiteral("%1画").arg(strokes);
    return HtmlPage(title, QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n")
                                   .arg(title, Link(QStringLiteral("./"), QStringLiteral("返回笔画索引"))) +
                               Table(found->second));
}

}  // namespace qiming::knowledge
