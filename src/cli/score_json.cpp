#include "cli/score_json.h"

#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"

namespace qiming::cli {

namespace {

using core::GbkToUtf8;
using nlohmann::json;

json GridValue(const core::FiveGrids& g, int value) { return g.valid ? json(value) : json(nullptr); }

json GridCategory(const core::FiveGrids& g, int value) {
    return GbkToUtf8(core::LuckCategoryOf(g.valid ? std::to_string(value) : std::string{}));
}

}  // namespace

json ScoreJson(const std::string& name, const core::ThreeTalentsTable& verdicts) {
    const core::FiveGrids g = core::ComputeFiveGrids(name);
    const std::string key = core::ThreeTalentsKey(g);
    const core::ThreeTalentsRecord* record = verdicts.Find(key);
    return {
        {"name", GbkToUtf8(name)},
        {"score", core::ScoreName(name, verdicts)},
        {"grids",
         {{"heaven", GridValue(g, g.heaven)},
          {"person", GridValue(g, g.person)},
          {"earth", GridValue(g, g.earth)},
          {"outer", GridValue(g, g.outer)},
          {"total", GridValue(g, g.total)}}},
        {"categories",
         {{"heaven", GridCategory(g, g.heaven)},
          {"person", GridCategory(g, g.person)},
          {"earth", GridCategory(g, g.earth)},
          {"outer", GridCategory(g, g.outer)},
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

}  // namespace qiming::cli
