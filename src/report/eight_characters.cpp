#include "report/eight_characters.h"

#include "calendar/calendar_facility.h"
#include "core/text.h"
#include "report/birth_reading.h"
#include "report/five_elements.h"
#include "report/zodiac_advice.h"

namespace qiming::report {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kUnwrittenBox = "*";
constexpr std::string_view kRule = "--------";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct BirthReading {
    calendar::LunarDate lunar;
    calendar::FourPillars pillars;
};

// The window reads the hour alone (minute 0) unless a setting corrects the
// clock; then the minutes count, as they move the corrected moment.
BirthReading ReadBirth(const BirthFields& fields) {
    const auto steps = BirthStepsOf(fields);
    if (!steps) {
        return {};
    }
    BirthFields hourOnly = fields;
    if (!IsCorrected(*steps)) {
        hourOnly.minute = "0";
    }
    return {calendar::LunarDateOf(steps->clock.date), BirthPillarsOf(hourOnly)};
}

std::string AnalysisText(const BirthFields& fields, const BirthReading& birth, const std::string& elementLine) {
    const std::string lineBreak(kLineBreak);
    const calendar::FourPillars& p = birth.pillars;
    return lineBreak + "公历日期:" + fields.year + "年" + fields.month + "月" + fields.day + "日 " + fields.hour +
           "时" + lineBreak + "农历日期:" + std::to_string(birth.lunar.year) + "年" +
           std::to_string(birth.lunar.month) + "月" + std::to_string(birth.lunar.day) + "日 " + fields.hour + "时" +
           lineBreak + lineBreak + "八字四柱:" + p.year + " " + p.month + " " + p.day + " " + p.hour + lineBreak +
           "八字五行:" + elementLine;
}

void FillElementRows(const std::string& elementLine, EightCharactersAnalysis& analysis) {
    const auto counts = ElementCountsOf(elementLine);
    std::string missing;
    analysis.elementRows.emplace_back(kRule);
    for (std::size_t i = 0; i < kElementOrder.size(); ++i) {
        const int count = elementLine.empty() ? -1 : counts[i];
        const std::string element(kElementOrder[i]);
        analysis.elementRows.push_back("【" + element + "】" + std::to_string(count));
        if (count == 0) {
            missing += " " + element;
            analysis.missingVisible = true;
            analysis.selectedRows.push_back(static_cast<int>(analysis.elementRows.size()) - 1);
        }
    }
    analysis.missingCaption = "五行缺：" + missing;
    analysis.elementRows.emplace_back(kRule);
}

std::string SurnameAdvice(const calendar::FourPillars& pillars) {
    const int yearNumber = calendar::SexagenaryNumber(pillars.year);
    if (yearNumber == 0) {
        return std::string(kUnwrittenBox);
    }
    return std::string(kLineBreak) + ReplaceAll(ZodiacYearAdvice(yearNumber), "<br>", kLineBreak);
}

}  // namespace

std::vector<core::Element> MissingElementsOf(const BirthFields& fields) {
    const std::string elementLine = ElementLineOf(ReadBirth(fields).pillars);
    std::vector<core::Element> missing;
    if (elementLine.empty()) {
        return missing;
    }
    const auto counts = ElementCountsOf(elementLine);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) {
            missing.push_back(core::ElementFromText(core::Utf8ToGbk(kElementOrder[i])));
        }
    }
    return missing;
}

EightCharactersAnalysis AnalyseEightCharacters(const BirthFields& fields) {
    const BirthReading birth = ReadBirth(fields);
    const std::string elementLine = ElementLineOf(birth.pillars);
    EightCharactersAnalysis analysis;
    analysis.analysisText = AnalysisText(fields, birth, elementLine);
    FillElementRows(elementLine, analysis);
    analysis.surnameAdvice = SurnameAdvice(birth.pillars);
    analysis.reasoningLines = BirthReasoningLines(fields);
    return analysis;
}

}  // namespace qiming::report
