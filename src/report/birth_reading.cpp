#include "report/birth_reading.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qiming::report {
namespace {

constexpr std::string_view kMethodLine =
    "排盘方法：子平扶抑法。月令40分、日支15分、年支时支各10分、天干各10分，地支按藏干分配；"
    "印比生扶过半为身强，喜食伤与财，否则为身弱，喜印与比劫。";

// A signed offset as "-2时09分31秒" / "+3分20秒".
std::string OffsetText(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int value = std::abs(seconds);
    char text[48];
    if (value >= 3600) {
        std::snprintf(text, sizeof text, "%c%d时%02d分%02d秒", sign, value / 3600, value / 60 % 60, value % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%d分%02d秒", sign, value / 60, value % 60);
    }
    return text;
}

std::string PlaceText(const calendar::BirthPlace& place) {
    char longitude[32];
    std::snprintf(longitude, sizeof longitude, "东经%.2f°", place.longitude);
    return place.name.empty() ? std::string(longitude) : place.name + "，" + longitude;
}

std::vector<std::string> MomentLines(const BirthFields& fields, const calendar::BirthTimeSteps& steps) {
    std::vector<std::string> lines;
    lines.push_back("钟表时间：" + MomentText(steps.clock) + (steps.summerTime ? "（夏令时）" : ""));
    lines.push_back("北京时间：" + MomentText(steps.standard) + (steps.summerTime ? "（夏令时拨回1小时）" : ""));
    if (steps.solarApplied) {
        lines.push_back("地方平时：" + MomentText(steps.localMean) + "（" + PlaceText(*fields.place) + "，经度时差" +
                        OffsetText(steps.longitudeSeconds) + "）");
        lines.push_back("真太阳时：" + MomentText(steps.solar) + "（均时差" + OffsetText(steps.equationSeconds) + "）");
    } else {
        lines.push_back(fields.place ? "真太阳时：未使用" : "真太阳时：未选出生地，按北京时间排盘");
    }
    lines.push_back(fields.chart.zi == calendar::ZiHourRule::kEarly ? "子时规则：早子时（23点换日）"
                                                                    : "子时规则：晚子时（24点换日）");
    return lines;
}

}  // namespace

std::string MomentText(const calendar::CivilDateTime& moment) {
    std::string text = std::to_string(moment.date.year) + "年" + std::to_string(moment.date.month) + "月" +
                       std::to_string(moment.date.day) + "日" + std::to_string(moment.hour) + "时" +
                       std::to_string(moment.minute) + "分";
    if (moment.second != 0) {
        text += std::to_string(moment.second) + "秒";
    }
    return text;
}

std::optional<DayMasterReading> DayMasterOf(const BirthFields& fields) { return ReadDayMaster(BirthPillarsOf(fields)); }

std::vector<core::Element> FavourableElementsOf(const BirthFields& fields) {
    const auto reading = DayMasterOf(fields);
    return reading ? reading->favourable : std::vector<core::Element>{};
}

std::vector<std::string> BirthReasoningLines(const BirthFields& fields) {
    const auto steps = BirthStepsOf(fields);
    if (!steps) {
        return {};
    }
    std::vector<std::string> lines = MomentLines(fields, *steps);
    if (const auto reading = DayMasterOf(fields)) {
        lines.push_back("喜用分析：" + reading->reason);
        lines.push_back("喜：" + ElementsText(reading->favourable) + "  忌：" + ElementsText(reading->unfavourable));
        lines.emplace_back(kMethodLine);
    }
    return lines;
}

}  // namespace qiming::report
