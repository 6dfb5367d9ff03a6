#pragma once
// The eight-characters (生辰八字) analysis of a birth: everything the
// "生辰八字" window shows. Texts are UTF-8; line breaks are CR LF.

#include "report/birth_moment.h"
// FavourableElementsOf, the favourable elements every ranking weighs, by strength.
#include "core/three_talents.h"
#include "report/birth_reading.h"

#include <string>
#include <vector>

namespace qiming::report {

struct EightCharactersAnalysis {
    std::string analysisText;              // 编辑框_分析
    std::vector<std::string> elementRows;  // 列表框_五行, top to bottom
    std::vector<int> selectedRows;         // indexes into elementRows
    std::string missingCaption;            // 标签_五行
    bool missingVisible = false;
    std::string surnameAdvice;  // 编辑框_姓 ("*" when not written)
    // Shown after analysisText: the corrected moment and the favourable elements
    // by strength (BirthReasoningLines).
    std::vector<std::string> reasoningLines;
};

// The analysis of the birth fields. The birth moment is the date at the hour
// of the hour field (minutes play no part) unless the chart settings correct
// it (summer time, true solar time); then the minutes count. Fields that do not form a date
// or lie outside the calendar's days give zero lunar numbers, empty pillars,
// counts of -1 and an untouched advice box.
EightCharactersAnalysis AnalyseEightCharacters(const BirthFields& fields);

// The elements the analysis finds missing (count 0), in the order 金 木 水 火 土; none
// when the fields give no pillars.
std::vector<core::Element> MissingElementsOf(const BirthFields& fields);

}  // namespace qiming::report
