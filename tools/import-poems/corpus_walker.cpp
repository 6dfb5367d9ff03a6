#include "import-poems/corpus_walker.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <algorithm>

#include "import-poems/collection_map.h"

namespace qiming::import_poems {

namespace {

using nlohmann::json;

std::string TextField(const json& object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto found = object.find(name);
        if (found != object.end() && found->is_string() && !found->get_ref<const std::string&>().empty())
            return found->get<std::string>();
    }
    return {};
}

std::vector<std::string> Lines(const json& object) {
    for (const char* name : {"paragraphs", "para", "content"}) {
        const auto found = object.find(name);
        if (found == object.end())
            continue;
        if (found->is_string())
            return {found->get<std::string>()};
        if (!found->is_array() || found->empty() || !found->front().is_string())
            continue;
        std::vector<std::string> lines;
        for (const auto& line : *found)
            if (line.is_string())
                lines.push_back(line.get<std::string>());
        return lines;
    }
    return {};
}

// Where the first of `characters` (none of them half of a surrogate pair) occurs in
// `text`, or -1. A plain search: the walk meets every poem, a pattern per call would cost
// more than the rest of the walk.
qsizetype IndexOfAny(const QString& text, QStringView characters) {
    const auto found = std::find_if(text.cbegin(), text.cend(), [&](QChar c) { return characters.contains(c); });
    return found == text.cend() ? -1 : found - text.cbegin();
}

// "（唐）孟浩然" gives 唐 and 孟浩然; "王筠（1784-1854），字貫山" gives 王筠.
void ApplyAuthor(const std::string& written, PoemContext& context) {
    QString author = QString::fromStdString(written).trimmed();
    if (author.startsWith(QStringLiteral("（")) || author.startsWith(QLatin1Char('('))) {
        const qsizetype close = IndexOfAny(author, u"）)");
        if (close > 0) {
            if (const auto dynasty = DynastyOfTag(author.mid(1, close - 1).toStdString()))
                context.dynasty = *dynasty;
            author = author.mid(close + 1).trimmed();
        }
    }
    const qsizetype end = IndexOfAny(author, u"（(，,");
    if (end > 0)
        author.truncate(end);
    if (!author.isEmpty())
        context.author = author.toStdString();
}

// The first phrase of a poem, the title of poems that have none.
std::string FirstPhrase(const std::vector<std::string>& lines) {
    const QString first = QString::fromStdString(lines.front());
    const qsizetype end = IndexOfAny(first, u"，。；：？！、,.;:?! ");
    return (end > 0 ? first.left(end) : first.left(12)).toStdString();
}

void WalkObject(const json& object, PoemContext context, const PoemSink& sink) {
    ApplyAuthor(TextField(object, {"author"}), context);
    const std::string ownTitle = TextField(object, {"title", "chapter", "rhythmic"});
    std::vector<std::string> lines = Lines(object);
    if (!lines.empty()) {
        std::string title = !ownTitle.empty() ? ownTitle : FirstPhrase(lines);
        sink(RawPoem{context.dynasty, context.author, std::move(title), std::move(lines)});
        return;
    }
    for (const auto& [key, value] : object.items())
        if (value.is_array() || value.is_object())
            WalkPoems(value, context, sink);
}

}  // namespace

void WalkPoems(const json& node, const PoemContext& inherited, const PoemSink& sink) {
    if (node.is_object()) {
        WalkObject(node, inherited, sink);
    } else if (node.is_array()) {
        for (const auto& element : node)
            if (element.is_object() || element.is_array())
                WalkPoems(element, inherited, sink);
    }
}

}  // namespace qiming::import_poems
