// qiming-cli score and char: the numerology of names and characters as JSON lines.
#include <nlohmann/json.hpp>

#include <iostream>

#include "cli/cli_command.h"
#include "cli/score_json.h"
#include "cli/verdict_source.h"
#include "core/lookups.h"
#include "core/text.h"

namespace qiming::cli {

namespace {

using core::GbkToUtf8;
using nlohmann::json;

// One piece of the arguments; a piece that is no Chinese character (a letter, a sign) has no
// element and no strokes.
json CharacterJson(const std::string& piece) {
    const core::Hanzi c = core::Hanzi::FromGbk(piece).value_or(core::Hanzi{});
    return {
        {"char", GbkToUtf8(piece)},
        {"element", GbkToUtf8(core::ElementText(core::CharacterElement(c)))},
        {"strokes", core::CharacterStrokes(c)},
        {"simplified", core::SimplifiedStrokes(c)},
        {"pinyin", GbkToUtf8(core::PinyinText(piece, false))},
        {"gb2312", c.IsGb2312()},
    };
}

void RequireArguments(const std::vector<std::string>& args, std::string_view usage) {
    if (args.empty())
        throw UsageError{"usage: qiming-cli " + std::string(usage)};
}

int RunScore(CliContext& context, const std::vector<std::string>& args) {
    RequireArguments(args, "score NAME...");
    std::vector<std::string> names;
    for (const auto& arg : args)
        names.push_back(ArgumentToGbk(arg));
    const core::ThreeTalentsTable& verdicts = VerdictSource(context);
    for (const auto& name : names)
        context.out << ScoreJson(name, verdicts).dump() << '\n';
    return 0;
}

int RunChar(CliContext& context, const std::vector<std::string>& args) {
    RequireArguments(args, "char CHARACTER...");
    std::vector<std::string> characters;
    for (const auto& arg : args)
        for (auto& c : core::SplitGbkCharacters(ArgumentToGbk(arg)))
            characters.push_back(std::move(c));
    for (const auto& c : characters)
        context.out << CharacterJson(c).dump() << '\n';
    return 0;
}

}  // namespace

std::string ArgumentToGbk(std::string_view utf8) {
    auto gbk = core::TryUtf8ToGbk(utf8);
    if (!gbk)
        throw UsageError{"not valid UTF-8, or holds a character GBK cannot represent: " +
                         json(std::string(utf8)).dump(-1, ' ', true, json::error_handler_t::replace)};
    return *gbk;
}

std::vector<CliCommand> CoreCommands() {
    return {
        {"score", "score NAME...", RunScore, "five grids, luck categories, three talents and score of each full name"},
        {"char", "char CHARACTER...", RunChar,
         "element, numerology and simplified strokes and pinyin of each character"},
    };
}

}  // namespace qiming::cli
