#include "generation/name_row.h"

#include "core/five_grids.h"
#include "core/lookups.h"

namespace qiming::generation {

const std::array<std::string_view, kNameRowColumns>& NameRowTitles() {
    static const std::array<std::string_view, kNameRowColumns> titles = {"序号",     "名字",     "汉字拼音", "汉字五行",
                                                                         "汉字笔画", "康熙笔画", "五格",     "评分"};
    return titles;
}

NameRow FillNameRow(std::string_view name, const core::ThreeTalentsTable& verdicts) {
    return {
        .name = std::string(name),
        .pinyin = core::PinyinText(name, true),
        .elements = core::ElementsText(name),
        .simplified = core::SimplifiedStrokesText(name),
        .strokes = core::StrokesText(name),
        .grids = core::FiveGridsText(name),
        .score = core::ScoreName(name, verdicts),
    };
}

std::string NameRowColumn(const NameRow& row, int column) {
    switch (column) {
        case 1: return row.name;
        case 2: return row.pinyin;
        case 3: return row.elements;
        case 4: return row.simplified;
        case 5: return row.strokes;
        case 6: return row.grids;
        case 7: return std::to_string(row.score);
        default: return {};
    }
}

std::string NameRowColumnOf(std::string_view name, int column, const core::ThreeTalentsTable& verdicts) {
    switch (column) {
        case 1: return std::string(name);
        case 2: return core::PinyinText(name, true);
        case 3: return core::ElementsText(name);
        case 4: return core::SimplifiedStrokesText(name);
        case 5: return core::StrokesText(name);
        case 6: return core::FiveGridsText(name);
        case 7: return std::to_string(core::ScoreName(name, verdicts));
        default: return {};
    }
}

}  // namespace qiming::generation
