#include "textmatch/regex_matcher.h"

#include <QRegularExpression>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::textmatch {

namespace {

QRegularExpression::PatternOptions OptionsOf(const SearchFlags& flags) {
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (!flags.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    if (flags.multiline)
        options |= QRegularExpression::MultilineOption;
    return options;
}

// "." must not match a line feed but must match a carriage return, whatever newline
// convention the engine was built with.
QString WithLineFeedNewline(const QString& pattern) { return QStringLiteral("(*LF)") + pattern; }

}  // namespace

bool RegexMatcher::Search(std::string_view pattern, std::string_view subject, SearchFlags flags) {
    pattern_ = std::string(pattern);
    subject_ = qtgbk::FromGbk(subject);
    matches_.clear();
    searched_ = true;
    const QRegularExpression expression(WithLineFeedNewline(qtgbk::FromGbk(pattern)), OptionsOf(flags));
    if (!expression.isValid())
        return false;
    if (!flags.global) {
        QRegularExpressionMatch first = expression.match(subject_);
        if (first.hasMatch())
            matches_.append(first);
        return true;
    }
    for (auto it = expression.globalMatch(subject_); it.hasNext();)
        matches_.append(it.next());
    return true;
}

std::string RegexMatcher::PatternText() const { return searched_ ? pattern_ : std::string(); }

std::string RegexMatcher::ReplaceMatches(std::string_view replacement) const {
    const QString with = qtgbk::FromGbk(replacement);
    QString result;
    qsizetype pos = 0;
    for (const auto& match : matches_) {
        result += subject_.mid(pos, match.capturedStart() - pos);
        result += ExpandReplacement(with, match);
        pos = match.capturedEnd();
    }
    result += subject_.mid(pos);
    return qtgbk::ToGbk(result);
}

QString RegexMatcher::ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match) const {
    QString expanded;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c != u'$' || next.isNull()) {
            expanded += c;
        } else if (next == u'$') {
            expanded += u'$', ++i;
        } else if (next == u'&') {
            expanded += match.captured(0), ++i;
        } else if (next == u'`') {
            expanded += subject_.left(match.capturedStart()), ++i;
        } else if (next == u'\'') {
            expanded += subject_.mid(match.capturedEnd()), ++i;
        } else if (next.isDigit()) {
            int group = next.digitValue();
            ++i;
            const QChar second = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
            if (second.isDigit() && group * 10 + second.digitValue() <= match.regularExpression().captureCount())
                group = group * 10 + second.digitValue(), ++i;
            if (group >= 1 && group <= match.regularExpression().captureCount())
                expanded += match.captured(group);
            else
                expanded += u'$', expanded += next;
        } else {
            expanded += c;
        }
    }
    return expanded;
}

int RegexMatcher::MatchCount() const { return static_cast<int>(matches_.size()); }

std::string RegexMatcher::MatchText(int i) const {
    if (i < 1 || i > MatchCount())
        return {};
    return qtgbk::ToGbk(matches_[i - 1].captured(0));
}

std::string RegexMatcher::SubMatchText(int i, int k) const {
    if (i < 1 || i > MatchCount() || k < 1 || k > matches_[i - 1].regularExpression().captureCount())
        return {};
    return qtgbk::ToGbk(matches_[i - 1].captured(k));
}

int RegexMatcher::SubMatchCount() const {
    return matches_.isEmpty() ? 0 : matches_.front().regularExpression().captureCount();
}

std::string EscapeRegexLiteral(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() * 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = core::GbkCharLength(text, pos);
        if (len == 1 && std::string_view("?*+[](){}").find(text[pos]) != std::string_view::npos)
            escaped += '\\';
        escaped.append(text.substr(pos, len));
        pos += len;
    }
    return escaped;
}

std::vector<std::string> CutAllBetween(std::string_view page, std::string_view startMarker, std::string_view endMarker,
                                       std::string_view prefix, std::string_view suffix) {
    RegexMatcher matcher;
    matcher.Search(EscapeRegexLiteral(startMarker) + "(.*?)" + EscapeRegexLiteral(endMarker), page);
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<std::size_t>(matcher.MatchCount()));
    for (int i = 1; i <= matcher.MatchCount(); ++i)
        pieces.push_back(std::string(prefix) + matcher.SubMatchText(i, 1) + std::string(suffix));
    return pieces;
}

std::string ExtractChineseText(std::string_view text) {
    RegexMatcher matcher;
    matcher.Search("[^\\x20-\\x7f]", text);
    std::string kept;
    for (int i = 1; i <= matcher.MatchCount(); ++i)
        kept += matcher.MatchText(i);
    return kept;
}

}  // namespace qiming::textmatch
