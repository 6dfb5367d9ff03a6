#pragma once
// The columns every name list shows after its number: 名字, 汉字拼音, 汉字五行,
// 汉字笔画, 康熙笔画, 五格, 评分.
#include <array>
#include <string>
#include <string_view>

#include "core/three_talents.h"

namespace qiming::generation {

inline constexpr int kNameRowColumns = 8;  // 序号 and the seven columns computed from the name

// Column titles (UTF-8): 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
const std::array<std::string_view, kNameRowColumns>& NameRowTitles();

struct NameRow {
    std::string name;        // GBK
    std::string pinyin;      // PinyinText with blanks
    std::string elements;    // ElementsText
    std::string simplified;  // SimplifiedStrokesText
    std::string strokes;     // StrokesText
    std::string grids;       // FiveGridsText
    int score = 0;           // ScoreName
};

// FillNameRow's content: the columns 1 to 7 of a list row computed from the name.
NameRow FillNameRow(std::string_view name, const core::ThreeTalentsTable& verdicts);

// Text of column 1-7 of a row (GBK; the score in decimal).
std::string NameRowColumn(const NameRow& row, int column);

// The same text computed for one column alone, equal to
// NameRowColumn(FillNameRow(name, verdicts), column): sorting a million rows by a column
// needs only that column.
std::string NameRowColumnOf(std::string_view name, int column, const core::ThreeTalentsTable& verdicts);

}  // namespace qiming::generation
