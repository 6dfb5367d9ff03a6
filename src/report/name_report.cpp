#include "report/name_report.h"

#include "calendar/calendar_facility.h"
#include "core/five_grids.h"
#include "core/lookups.h"
#include "core/text.h"
#include "report/birth_reading.h"
#include "report/five_elements.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace qiming::report {
namespace {

constexpr Rgb kTitleColour{255, 0, 0};
constexpr Rgb kRuleColour{0, 0, 255};
constexpr Rgb kFactColour{0, 136, 255};
constexpr Rgb kDescriptionColour{0, 96, 192};
constexpr Rgb kQuotedColour{192, 96, 0};
constexpr int kTitleSize = 12;
constexpr std::size_t kScoreBytes = 3;

struct GridDescription {
    int core::FiveGrids::*number;
    std::string_view text;
};

constexpr std::array<GridDescription, 5> kGridDescriptions = {{
    {&core::FiveGrids::heaven, "天格：乃祖先留下来的，其数理对人影响不大。"},
    {&core::FiveGrids::person, "人格：又称主运，是整个姓名的中心点，人一生的命运，均由此人格推断。"},
    {&core::FiveGrids::earth, "地格：由名字全部笔画数构成，称为前运，主管人中年以前的活动力。"},
    {&core::FiveGrids::total, "总格：主中年至晚年的命运，又称后运。"},
    {&core::FiveGrids::outer, "外格：主管命运之灵力。"},
}};

// The name's characters, as UTF-8 texts, with their GBK form for the core.
struct NameCharacter {
    std::string text;
    std::string gbk;
};

class ReportWriter {
public:
    void Title(std::string text) { lines_.push_back({std::move(text), kTitleColour, kTitleSize, false}); }
    void Line(std::string text, Rgb colour = kFactColour) { lines_.push_back({std::move(text), colour, 10, true}); }
    std::vector<StyledLine> Take() { return std::move(lines_); }

private:
    std::vector<StyledLine> lines_;
};

std::vector<NameCharacter> CharactersOf(const std::string& nameGbk) {
    std::vector<NameCharacter> characters;
    for (std::string& gbk : core::SplitGbkCharacters(nameGbk)) {
        characters.push_back({core::GbkToUtf8(gbk), std::move(gbk)});
    }
    return characters;
}

std::string TalentText(int number) {
    return std::to_string(number) + "(" + core::GbkToUtf8(core::ElementText(core::TalentElementOf(number))) + ")";
}

std::string GridText(int grid) {
    return std::to_string(grid) + "(" +
           core::GbkToUtf8(core::ElementText(core::TalentElementOf(core::TalentNumber(grid)))) + ")";
}

std::string PinyinLine(const std::vector<NameCharacter>& c) {
    const auto with = [](const NameCharacter& character) {
        return character.text + "(" + core::GbkToUtf8(core::PinyinText(character.gbk, false)) + ")";
    };
    if (c.size() == 2) {
        return with(c[0]) + " " + with(c[1]);
    }
    std::string line = with(c[0]) + "  " + with(c[1]) + " " + with(c[2]);
    if (c.size() == 4) {
        line += " " + with(c[3]);
    }
    return line;
}

std::string ElementsLine(const std::vector<NameCharacter>& characters) {
    std::string line = "名字五行属性：";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        line += (i == 0 ? "" : "  ") + characters[i].text + "(" +
                core::GbkToUtf8(core::ElementText(
                    core::CharacterElement(core::Hanzi::FromGbk(characters[i].gbk).value_or(core::Hanzi{})))) +
                ")";
    }
    return line;
}

std::string LunarLine(const std::optional<calendar::CivilDateTime>& moment, const BirthFields& birth) {
    const calendar::LunarDate lunar = moment ? calendar::LunarDateOf(moment->date) : calendar::LunarDate{};
    return "农历： " + std::to_string(lunar.year) + "年" + (lunar.leap ? "闰" : "") + std::to_string(lunar.month) +
           "月" + std::to_string(lunar.day) + "日" + birth.hour + "时";
}

std::string MissingText(const std::array<int, 5>& counts) {
    std::string missing;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) {
            missing += std::string(kElementOrder[i]) + "  ";
        }
    }
    return missing;
}

std::string CountsLine(const std::array<int, 5>& counts) {
    std::string line = "五行个数：";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        line += (i == 0 ? " " : "个  ") + std::string(kElementOrder[i]) + "：" + std::to_string(counts[i]);
    }
    return line + "个" + "            五行缺：" + MissingText(counts);
}

// The birth as the report reads it: minutes count.
struct BirthReading {
    std::optional<calendar::CivilDateTime> moment;
    calendar::FourPillars pillars;
    std::string elementLine;
    std::array<int, 5> counts{};
};

BirthReading ReadBirth(const BirthFields& birth) {
    BirthReading reading;
    reading.moment = BirthMomentOf(birth);
    if (reading.moment) {
        reading.pillars = BirthPillarsOf(birth);
    }
    reading.elementLine = ElementLineOf(reading.pillars);
    reading.counts = ElementCountsOf(reading.elementLine);
    return reading;
}

void WriteBirthLines(ReportWriter& out, const BirthFields& birth, const BirthReading& reading) {
    const calendar::FourPillars& p = reading.pillars;
    out.Line(LunarLine(reading.moment, birth));
    out.Line("属相： " + calendar::ZodiacAnimalOf(std::atoi(birth.year.c_str())));
    out.Line("四柱： " + p.year + "年，" + p.month + "月，" + p.day + "日，" + p.hour + "时");
    out.Line("八字： " + p.year + "，" + p.month + "，" + p.day + "，" + p.hour);
    out.Line("五行： " + reading.elementLine);
    out.Line(CountsLine(reading.counts));
    out.Line("纳音： " + calendar::NayinOf(p.year) + "  " + calendar::NayinOf(p.month) + "  " +
             calendar::NayinOf(p.day) + "  " + calendar::NayinOf(p.hour));
}

void WriteGridLines(ReportWriter& out, const core::FiveGrids& g) {
    out.Line("五格： 天格" + GridText(g.heaven) + "   人格" + GridText(g.person) + "   地格" + GridText(g.earth) +
             "   总格" + GridText(g.total) + "   外格 " + GridText(g.outer));
    out.Line("三才： 天才" + TalentText(core::TalentNumber(g.heaven)) + "    人才 " +
             TalentText(core::TalentNumber(g.person)) + "    地才 " + TalentText(core::TalentNumber(g.earth)));
}

void WriteNumberMeanings(ReportWriter& out, const core::FiveGrids& g, const core::NumerologyTexts& texts) {
    for (const GridDescription& grid : kGridDescriptions) {
        const int number = g.*grid.number;
        const core::NumberMeaning meaning = texts.N81Record(number).value_or(core::NumberMeaning{});
        out.Line("", kDescriptionColour);
        out.Line(std::string(grid.text), kDescriptionColour);
        out.Line("", kDescriptionColour);
        out.Line("第" + std::to_string(number) + "数理:" + meaning.title + " (" + meaning.luck + ")", kQuotedColour);
        out.Line("基业：" + meaning.foundation, kQuotedColour);
        out.Line("含意：" + meaning.meaning, kQuotedColour);
    }
}

std::string ThreeTalentsLine(const core::FiveGrids& g, const core::NumerologyTexts& texts) {
    const auto record = texts.ThreeTalentsRecord(core::GbkToUtf8(core::ThreeTalentsKey(g)));
    return record ? record->heading + record->verdict + record->description : std::string{};
}

std::string FavourableLine(const BirthReading& reading) {
    const std::string missing = MissingText(reading.counts);
    return missing.empty() ? "此八字无喜用神" : "此八字喜用神为:" + missing;
}

}  // namespace

std::string FullNameOfRequest(std::string_view request) {
    const std::string requestGbk = core::Utf8ToGbk(request);
    return requestGbk.substr(0, requestGbk.find(core::Utf8ToGbk("【")));
}

std::vector<StyledLine> BuildNameReport(std::string_view request, const BirthFields& birth,
                                        const core::NumerologyTexts* texts) {
    if (request.empty() || texts == nullptr) {
        return {};
    }
    const std::string requestGbk = core::Utf8ToGbk(request);
    const std::string mark = core::Utf8ToGbk("【");
    const auto cut = requestGbk.find(mark);
    const std::string nameGbk = FullNameOfRequest(request);
    const std::string score =
        cut == std::string::npos ? std::string{} : requestGbk.substr(cut + mark.size(), kScoreBytes);
    const std::vector<NameCharacter> characters = CharactersOf(nameGbk);
    const bool listable = characters.size() >= 2 && characters.size() <= 4;
    const core::FiveGrids grids = core::ComputeFiveGrids(nameGbk);

    ReportWriter out;
    out.Title(core::GbkToUtf8(nameGbk) + "     总分：" + core::GbkToUtf8(score));
    out.Line("----------------------基本信息--------------------------------", kRuleColour);
    if (listable) {
        out.Line(PinyinLine(characters));
    }
    const BirthReading reading = ReadBirth(birth);
    WriteBirthLines(out, birth, reading);
    WriteGridLines(out, grids);
    if (listable) {
        out.Line(ElementsLine(characters));
    }
    out.Line("");
    out.Line("----------------------五格释义--------------------------------", kRuleColour);
    WriteNumberMeanings(out, grids, *texts);
    out.Line("");
    out.Line("----------------------天地人三才释义--------------------------------", kRuleColour);
    out.Line(ThreeTalentsLine(grids, *texts), kQuotedColour);
    out.Line("");
    out.Line("----------------------金木水火土五行命局-----------------------------", kRuleColour);
    out.Line(FavourableLine(reading));
    for (const std::string& line : BirthReasoningLines(birth)) {
        out.Line(line);
    }
    return out.Take();
}

}  // namespace qiming::report
