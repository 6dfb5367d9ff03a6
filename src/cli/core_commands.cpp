// qiming-cli score and char: the numerology of names and characters as JSON lines.
#include <nlohmann/json.hpp>

#include <iostream>

#include "cli/cli_command.h"
#include "cli/verdict_source.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"

namespace qiming::cli {

namespace {

using nlohmann::json;
using core::GbkToUtf8;

json GridValue(const core::FiveGrids& g, int value) { return g.valid ? json(value) : json(nullptr); }

json GridCategory(const core::FiveGrids& g, int value) {
    return GbkToUtf8(core::LuckCategoryOf(g.valid ? std::to_string(value) : std::string{}));
}

json ScoreJson(const std::string& name, const core::ThreeTalentsTable& verdicts) {
    const core::FiveGrids g = core::ComputeFiveGrids(name);
    const std::string key = core::ThreeTalentsKey(g);
    const core::ThreeTalentsRecord* record = verdicts.Find(key);
    return {
        {"name", GbkToUtf8(name)},
        {"score", core::ScoreName(name, verdicts)},
        {"grids", {{"heaven", GridValue(g, g.heaven)}, {"person", GridValue(g, g.person)},
                   {"earth", GridValue(g, g.earth)}, {"outer", GridValue(g, g.outer)},
                   {"total", GridValue(g, g.total)}}},
        {"categories", {{"heaven", GridCategory(g, g.heaven)}, {"person", GridCategory(g, g.person)},
                        {"earth", GridCategory(g, g.earth)}, {"outer", GridCategory(g, g.outer)},
                        {"total", GridCategory(g, g.total)}}},
        {"talents", GbkToUtf8(key)},
        {"verdict", record ? GbkToUtf8(record->verdict) : std::string{}},
        {"pinyin", GbkToUtf8(core::PinyinText(name, true))},
        {"elements", GbkToUtf8(core::ElementsText(name))},
        {"strokes", core::StrokesText(name)},
        {"simplified", core::SimplifiedStrokesText(name)},
        {"gridsText", core::FiveGridsText(name)},
    };
}

json CharacterJson(const std::string& c) {
    return {
        {"char", GbkToUtf8(c)},
        {"element", GbkToUtf8(core::CharacterElement(c))},
        {"strokes", core::CharacterStrokes(c)},
        {"simplified", core::SimplifiedStrokes(c)},
        {"pinyin", GbkToUtf8(core::PinyinText(c, false))},
        {"gb2312", core::IsGbHanzi(c)},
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
        {"score", "score NAME...", RunScore},
        {"char", "char CHARACTER...", RunChar},
    };
}

}  // namespace qiming::cli
