#include "quality/explanation.h"

#include "core/text.h"
#include "quality/characters.h"

namespace qiming::quality {

namespace {

constexpr std::string_view kClauseEnd = "；";
constexpr std::string_view kUnknownPoet = "佚名";

// The gloss up to its first clause end: "梓树，古人常植于宅旁，借指故乡".
std::string_view FirstClause(std::string_view gloss) { return gloss.substr(0, gloss.find(kClauseEnd)); }

std::string CharacterSenses(std::span<const core::Hanzi> given) {
    std::string text;
    for (core::Hanzi c : given) {
        const CharacterInfo* info = FindCharacter(c);
        if (info == nullptr || info->gloss.empty())
            continue;
        if (!text.empty())
            text += kClauseEnd;
        text += c.Utf8() + "，" + std::string(FirstClause(info->gloss));
    }
    return text;
}

}  // namespace

std::string PoemReference(const PoemSource& source) {
    const std::string poet = source.poet;
    if (poet.empty() || poet == kUnknownPoet)
        return std::string("《") + (std::string(source.dynasty) == "先秦" ? "诗经·" : "") + source.title + "》";
    return poet + "《" + source.title + "》";
}

std::string ExplainGivenName(std::span<const core::Hanzi> given, const PairWord& pair, const PoemSource* source) {
    if (given.empty())
        return {};
    std::string word;
    for (core::Hanzi c : given)
        word += c.Utf8();
    std::string sense =
        pair.kind == PairKind::Good && !pair.reason.empty() ? std::string(pair.reason) : CharacterSenses(given);
    std::string text = word + "：" + (sense.empty() ? std::string("字义待考") : sense);
    if (source != nullptr)
        text += std::string(kClauseEnd) + "出自" + PoemReference(*source) + "“" + source->line + "”";
    return text + "。";
}

}  // namespace qiming::quality
