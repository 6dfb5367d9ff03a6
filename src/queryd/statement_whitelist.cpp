#include "queryd/statement_whitelist.h"

#include <QRegularExpression>

#include "core/text.h"

namespace qiming::queryd {

namespace {

// Every pattern is anchored at both ends (\z, so a trailing line break does not match).
const QRegularExpression& PoetsPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^select (zuo|z_id) from zuo where  n_id=(\d{1,9})\z)"));
    return pattern;
}

// The titles of a poet, or the numbers of the same poems.
const QRegularExpression& TitlesPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^select (title|id) from poem where id1= (\d{1,9}) and  id2= (\d{1,18})\z)"));
    return pattern;
}

const QRegularExpression& NumberedPoemTextPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^select content from poem where id= (\d{1,18})\z)"));
    return pattern;
}

const QRegularExpression& PoemTextPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^select content from poem where  title like '%((?:[^']|'')*)%'\z)"));
    return pattern;
}

const QRegularExpression& PoetPoemTextPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^select content from poem where id2= (\d{1,18}) and title='((?:[^']|'')*)'\z)"));
    return pattern;
}

QString Unquoted(QString quoted) { return quoted.replace(QStringLiteral("''"), QStringLiteral("'")); }

const QRegularExpression& NoticePattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^select zhuangtai from sys where gongneng='([A-Za-z0-9_]{1,32})'\z)"));
    return pattern;
}

// One character that is neither a quote nor a LIKE wildcard.
const QRegularExpression& PoemsWithCharacterPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^select zuo,title,content from poem where  content like '%([^'%_\s])%'\z)"));
    return pattern;
}

std::optional<PoemQuery> MatchUnicodeStatement(const QString& statement) {
    if (const auto m = PoetsPattern().match(statement); m.hasMatch()) {
        const QueryShape shape = m.captured(1) == QLatin1String("zuo") ? QueryShape::PoetNames : QueryShape::PoetIds;
        return PoemQuery{shape, m.captured(2).toLongLong(), 0, 0, {}};
    }
    if (const auto m = TitlesPattern().match(statement); m.hasMatch()) {
        const QueryShape shape =
            m.captured(1) == QLatin1String("title") ? QueryShape::PoetTitles : QueryShape::PoetTitleNumbers;
        return PoemQuery{shape, m.captured(2).toLongLong(), m.captured(3).toLongLong(), 0, {}};
    }
    if (const auto m = NumberedPoemTextPattern().match(statement); m.hasMatch())
        return PoemQuery{QueryShape::NumberedPoemText, 0, 0, m.captured(1).toLongLong(), {}};
    if (const auto m = PoemTextPattern().match(statement); m.hasMatch())
        return PoemQuery{QueryShape::PoemText, 0, 0, 0, Unquoted(m.captured(1))};
    if (const auto m = PoetPoemTextPattern().match(statement); m.hasMatch())
        return PoemQuery{QueryShape::PoetPoemText, 0, m.captured(1).toLongLong(), 0, Unquoted(m.captured(2))};
    if (const auto m = NoticePattern().match(statement); m.hasMatch())
        return PoemQuery{QueryShape::Notice, 0, 0, 0, m.captured(1)};
    if (const auto m = PoemsWithCharacterPattern().match(statement); m.hasMatch())
        return PoemQuery{QueryShape::PoemsWithCharacter, 0, 0, 0, m.captured(1)};
    return std::nullopt;
}

}  // namespace

std::optional<PoemQuery> MatchStatement(std::string_view gbkStatement) {
    const auto utf8 = core::TryGbkToUtf8(gbkStatement);
    if (!utf8)
        return std::nullopt;
    return MatchUnicodeStatement(QString::fromStdString(*utf8));
}

std::string_view ShapeName(QueryShape shape) {
    switch (shape) {
        case QueryShape::PoetNames: return "poet-names";
        case QueryShape::PoetIds: return "poet-ids";
        case QueryShape::PoetTitles: return "poet-titles";
        case QueryShape::PoetTitleNumbers: return "poet-title-numbers";
        case QueryShape::NumberedPoemText: return "numbered-poem-text";
        case QueryShape::PoemText: return "poem-text";
        case QueryShape::PoetPoemText: return "poet-poem-text";
        case QueryShape::Notice: return "notice";
        case QueryShape::PoemsWithCharacter: return "poems-with-character";
    }
    return "unknown";
}

}  // namespace qiming::queryd
