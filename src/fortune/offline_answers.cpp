#include "fortune/offline_answers.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/five_grids.h"
#include "core/text.h"
#include "fortune/fortune_tables.h"
#include "generation/score_label.h"
#include "report/conception_chart.h"
#include "report/eight_characters.h"
#include "report/name_report.h"

namespace qiming::fortune {

namespace {

using core::GbkToUtf8;
using core::Utf8ToGbk;

constexpr int kNumberDivisor = 80;
constexpr std::size_t kNumberDigitsRead = 4;
constexpr std::size_t kShortestFingerprintCode = 5;

// UTF-8 text to GBK, behind the notice line.
std::string WithNotice(const std::string& utf8) { return OfflineNotice() + "\r\n" + Utf8ToGbk(utf8); }

std::string PairText(const PairReading* pair, const std::string& own, const std::string& partner) {
    if (pair == nullptr)
        return "没有“" + own + "”与“" + partner + "”的配对资料";
    std::string text = own + " 与 " + partner + "：" + pair->verdict + "（" + std::to_string(pair->score) + "分）";
    if (!pair->relation.empty())
        text += "\r\n地支关系：" + pair->relation;
    return text + "\r\n\r\n" + pair->text;
}

std::string Digits(std::string_view number) {
    std::string digits;
    for (const char c : number)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits;
}

std::string MonthList(const std::set<int>& months) {
    static constexpr const char* kNames[] = {"一", "二", "三", "四", "五",   "六",
                                             "七", "八", "九", "十", "十一", "十二"};
    std::string list;
    for (const int month : months)
        list += std::string(list.empty() ? "" : " ") + kNames[month - 1] + "月";
    return list;
}

}  // namespace

std::string OfflineNotice() { return Utf8ToGbk("以下为本机离线结果"); }

web::ConstellationMatch OfflineConstellationMatch(std::string_view ownSign, std::string_view partnerSign) {
    const std::string own = GbkToUtf8(ownSign);
    const std::string partner = GbkToUtf8(partnerSign);
    const PairReading* pair = ConstellationPair(own, partner);
    web::ConstellationMatch match;
    match.result = WithNotice("星座配对结果：" + (pair ? pair->verdict : std::string("无资料")));
    match.detail = Utf8ToGbk(own + " 与 " + partner + (pair ? "，配对指数" + std::to_string(pair->score) + "分" : ""));
    match.text = Utf8ToGbk(pair ? pair->text : PairText(nullptr, own, partner));
    return match;
}

web::ZodiacMatch OfflineZodiacMatch(std::string_view ownAnimal, std::string_view partnerAnimal) {
    const std::string own = GbkToUtf8(ownAnimal);
    const std::string partner = GbkToUtf8(partnerAnimal);
    return {WithNotice(PairText(ZodiacPair(own, partner), "属" + own, "属" + partner))};
}

web::BloodTypeMatch OfflineBloodTypeMatch(std::string_view ownType, std::string_view partnerType) {
    const std::string own = GbkToUtf8(ownType);
    const std::string partner = GbkToUtf8(partnerType);
    return {WithNotice("配对血型：" + PairText(BloodTypePair(own, partner), own + "型", partner + "型"))};
}

web::BoyOrGirlPrediction OfflineBoyOrGirl(std::string_view motherName, std::string_view age, std::string_view month) {
    const std::string name = GbkToUtf8(motherName);
    const int ageNumber = std::atoi(std::string(age).c_str());
    const int monthNumber = std::atoi(std::string(month).c_str());
    std::string text = (name.empty() ? std::string("亲爱的网友") : "亲爱的" + name) + ",你好\r\n";
    const report::ConceptionMonths boy = report::ConceptionChart(ageNumber, report::WishedSex::Boy);
    if (ageNumber < report::kConceptionFirstAge || ageNumber > report::kConceptionLastAge || monthNumber < 1 ||
        monthNumber > 12) {
        text += "请选择18到45岁之间的年龄和1到12月之间的受孕月份。";
        return {WithNotice(text)};
    }
    const bool isBoy = boy.thisYear.count(monthNumber) > 0;
    const report::WishedSex sex = isBoy ? report::WishedSex::Boy : report::WishedSex::Girl;
    text += "按传统的受孕月份表推算：母亲" + std::to_string(ageNumber) + "岁、农历" + std::to_string(monthNumber) +
            "月怀孕，生" + (isBoy ? "男孩（小王子）" : "女孩（小公主）") + "的机会较大。\r\n" + "此年龄宜怀" +
            (isBoy ? "男孩" : "女孩") + "的农历月份：今年 " +
            MonthList(report::ConceptionChart(ageNumber, sex).thisYear) + "；明年 " +
            MonthList(report::ConceptionChart(ageNumber, sex).nextYear) + "。\r\n" + "（民间说法，仅供娱乐。）";
    return {WithNotice(text)};
}

int NumberReadingNumber(std::string_view number) {
    const std::string digits = Digits(number);
    if (digits.empty())
        return 0;
    const std::string last =
        digits.size() > kNumberDigitsRead ? digits.substr(digits.size() - kNumberDigitsRead) : digits;
    const int remainder = std::stoi(last) % kNumberDivisor;
    return remainder == 0 ? kNumberDivisor : remainder;
}

web::NumberReading OfflineNumberReading(std::string_view number, const core::NumerologyTexts* texts) {
    const std::string digits = Digits(number);
    web::NumberReading reading;
    const int n = NumberReadingNumber(number);
    if (n == 0) {
        reading.number = WithNotice("您分析的号码：请输入要分析的号码（数字）");
        reading.luck = Utf8ToGbk("号码吉凶分析：");
        reading.personality = Utf8ToGbk("主人个性分析：");
        return reading;
    }
    const std::string last =
        digits.size() > kNumberDigitsRead ? digits.substr(digits.size() - kNumberDigitsRead) : digits;
    const auto meaning = texts ? texts->N81Record(n) : std::nullopt;
    const std::string category = GbkToUtf8(core::LuckCategoryText(core::LuckCategoryOfNumber(n)));
    reading.number = WithNotice("您分析的号码：" + digits + "（取后四位" + last + "，除以80余" +
                                std::to_string(n % kNumberDivisor) + "，对应数理" + std::to_string(n) + "）");
    std::string luck = "号码吉凶分析：第" + std::to_string(n) + "数理，" + (meaning ? meaning->luck : category);
    if (meaning)
        luck += "。" + meaning->title + "\r\n基业：" + meaning->foundation;
    reading.luck = Utf8ToGbk(luck);
    reading.personality = Utf8ToGbk(
        "主人个性分析：" + (meaning ? meaning->meaning : std::string("（本机没有数理资料库，只能给出吉凶。）")));
    return reading;
}

web::FingerprintReading OfflineFingerprintReading(std::string_view code) {
    web::FingerprintReading reading;
    reading.codeTitle = web::FingerprintCodeTitle();
    std::string letters;
    for (const char c : code)
        if (!std::isspace(static_cast<unsigned char>(c)))
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool wellFormed = letters.size() >= kShortestFingerprintCode && letters.size() <= FingerReadings().size() &&
                            std::all_of(letters.begin(), letters.end(), [](char c) { return c == 'o' || c == 'x'; });
    if (!wellFormed) {
        reading.code = Utf8ToGbk("指纹代码出错，请输入5到10个x或o的字母（o为斗，x为箕）");
        return reading;
    }
    const int whorls = static_cast<int>(std::count(letters.begin(), letters.end(), 'o'));
    reading.code = WithNotice(letters + "（" + std::to_string(whorls) + "斗" +
                              std::to_string(static_cast<int>(letters.size()) - whorls) + "箕）");
    const WhorlReading* count = WhorlCountReading(whorls);
    std::string text = count ? count->title + "：" + count->text : std::string();
    for (std::size_t finger = 0; finger < letters.size(); ++finger) {
        const FingerReading& row = FingerReadings()[finger];
        text += "\r\n" + row.finger + "：" + (letters[finger] == 'o' ? row.whorlText : row.loopText);
    }
    reading.personality = Utf8ToGbk(text);
    return reading;
}

web::AcrosticPoem OfflineAcrosticPoem(const AcrosticRequest& request, const std::vector<AcrosticLine>& lines) {
    return {WithNotice(AcrosticText(lines)), Utf8ToGbk(AcrosticStatus(request, lines))};
}

web::NameTest OfflineNameTest(std::string_view familyName, std::string_view givenName, const report::BirthFields& birth,
                              const core::NumerologyTexts* texts, const core::ThreeTalentsTable& verdicts) {
    const std::string fullName = std::string(familyName) + std::string(givenName);
    const int score = core::ScoreName(fullName, verdicts);
    std::string text = "姓名：" + GbkToUtf8(fullName) + "\r\n总评数理得分：" + std::to_string(score) + "分";
    const std::string request = GbkToUtf8(fullName + generation::ScoreLabel(score));
    text += "\r\n";
    for (const report::StyledLine& line : report::BuildNameReport(request, birth, texts))
        text += (line.lineBreakFirst ? "\r\n" : "") + line.text;
    if (!report::BirthMomentOf(birth))
        return {WithNotice(text + "\r\n\r\n（没有出生时间，不分析八字与喜用五行。）")};
    std::string favourable;
    for (const core::Element element : report::MissingElementsOf(birth))
        favourable += GbkToUtf8(core::ElementText(element));
    text += "\r\n\r\n喜用五行（八字所缺）：" + (favourable.empty() ? std::string("八字五行俱全") : favourable);
    return {WithNotice(text)};
}

}  // namespace qiming::fortune
