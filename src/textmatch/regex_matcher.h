#pragma once
// Pattern matching on GBK text. Patterns follow the ECMAScript-like dialect the online
// tools rely on; matching works on whole characters (a Chinese character is one
// character, never half of one) and "." never matches a line feed.
#include <QList>
#include <QRegularExpressionMatch>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace qiming::textmatch {

struct SearchFlags {
    bool caseSensitive = false;
    bool multiline = true;  // "^" and "$" also match at line breaks
    bool global = true;     // every non-overlapping match, left to right; else the first only
};

class RegexMatcher {
public:
    // Runs a new search of `subject` for `pattern` (both GBK). Returns false when the
    // pattern is not valid; the match list is then empty.
    bool Search(std::string_view pattern, std::string_view subject, SearchFlags flags = {});

    // The pattern of the last search; "" before the first.
    std::string PatternText() const;
    // The subject of the last search with its matches (all when the search was global, else
    // the first) replaced; "$&", "$1".."$99", "$`", "$'" and "$$" insert what they name.
    std::string ReplaceMatches(std::string_view replacement) const;
    int MatchCount() const;
    // Whole text of match i, counted from 1; "" when out of range.
    std::string MatchText(int i) const;
    // Text of group k of match i, both counted from 1; "" when out of range.
    std::string SubMatchText(int i, int k) const;
    // Number of capture groups in the first match; 0 when there is none.
    int SubMatchCount() const;

private:
    QString ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match) const;

    std::string pattern_;
    QString subject_;
    QList<QRegularExpressionMatch> matches_;
    bool searched_ = false;
};

// The text with ? * + [ ] ( ) { } escaped by a backslash; nothing else changes, so "."
// in the result still matches any character but a line feed.
std::string EscapeRegexLiteral(std::string_view text);

// Every piece of `page` between `startMarker` and the next `endMarker` on the same line
// (markers literal, letter case ignored), each wrapped in prefix and suffix, in page order.
std::vector<std::string> CutAllBetween(std::string_view page, std::string_view startMarker, std::string_view endMarker,
                                       std::string_view prefix = "", std::string_view suffix = "");

// The characters of a text that lie outside 0x20-0x7F (Chinese characters, full-width
// punctuation, control characters such as CR and LF), in their order.
std::string ExtractChineseText(std::string_view text);

}  // namespace qiming::textmatch
