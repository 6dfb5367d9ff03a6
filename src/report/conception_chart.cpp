#include "report/conception_chart.h"

#include <array>
#include <vector>

#include "calendar/lunar_date_text.h"

namespace qiming::report {

namespace {

constexpr int kAges = kConceptionLastAge - kConceptionFirstAge + 1;

// A boy's months this year, by age from 18. Next year's set is the following age's
// this-year set; at 45 it is every month for either sex.
const std::array<std::set<int>, kAges + 1>& BoyMonthsByAge() {
    static const std::array<std::set<int>, kAges + 1> months{{
        {2, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {1, 3, 6, 7, 8, 9, 10},
        {2, 4, 5, 6, 7, 8, 9, 11, 12},
        {1},
        {2, 3, 5, 8},
        {1, 2, 4, 5, 6, 7, 8, 9, 10, 11},
        {1, 3, 4, 6, 7},
        {2, 3, 6, 8, 9, 10, 11, 12},
        {1, 3, 6, 8},
        {2, 4, 7, 8, 9, 10, 12},
        {1, 3, 7, 8, 9, 10},
        {2, 6, 7, 8, 9},
        {1, 11, 12},
        {1, 3, 12},
        {1, 3, 12},
        {2, 4, 8, 12},
        {1, 3, 11, 12},
        {1, 2, 4, 8, 11, 12},
        {2, 3, 5, 9, 10, 11, 12},
        {1, 3, 4, 6, 8, 9, 10, 11, 12},
        {2, 4, 5, 7, 9, 11},
        {1, 3, 4, 5, 8, 10},
        {2, 4, 6, 7, 9, 11},
        {1, 3, 5, 7, 9, 10, 12},
        {2, 4, 6, 8, 9, 11},
        {1, 3, 5, 7, 9, 10, 11, 12},
        {1, 2, 4, 5, 6, 8, 10},
        {2, 3, 7, 9, 11, 12},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  // next year at 45
    }};
    return months;
}

std::set<int> OtherMonths(const std::set<int>& months) {
    std::set<int> others;
    for (int month = 1; month <= 12; ++month)
        if (!months.contains(month))
            others.insert(month);
    return others;
}

std::string MonthList(const std::set<int>& months) {
    std::string list;
    for (int month : months)
        list += (list.empty() ? "" : " ") + calendar::NumberedMonthText(month);
    return list;
}

std::string SexText(WishedSex sex) { return sex == WishedSex::Boy ? "小王子" : "小公主"; }

std::string BuildAnswer(int age, WishedSex sex) {
    const ConceptionMonths months = ConceptionChart(age, sex);
    return "您如果想生个" + SexText(sex) + "，那么建议您在农历 今年 ：" + MonthList(months.thisYear) + "   明年：" +
           MonthList(months.nextYear) + "  怀孕的话机会比较大！";
}

int AgeOf(std::string_view ageText) {
    for (int age = kConceptionFirstAge; age <= kConceptionLastAge; ++age)
        if (ageText == std::to_string(age))
            return age;
    return 0;
}

}  // namespace

ConceptionMonths ConceptionChart(int age, WishedSex sex) {
    if (age < kConceptionFirstAge || age > kConceptionLastAge)
        return {};
    const auto row = static_cast<std::size_t>(age - kConceptionFirstAge);
    const auto& boy = BoyMonthsByAge();
    if (sex == WishedSex::Boy)
        return {boy[row], boy[row + 1]};
    const bool lastRow = age == kConceptionLastAge;
    return {OtherMonths(boy[row]), lastRow ? boy[row + 1] : OtherMonths(boy[row + 1])};
}

const std::string& ConceptionAnswer(int age, WishedSex sex) {
    // The 56 answers, built once: boy then girl for each age.
    static const std::vector<std::string> answers = [] {
        std::vector<std::string> built;
        for (int a = kConceptionFirstAge; a <= kConceptionLastAge; ++a)
            for (WishedSex s : {WishedSex::Boy, WishedSex::Girl})
                built.push_back(BuildAnswer(a, s));
        return built;
    }();
    static const std::string none;
    if (age < kConceptionFirstAge || age > kConceptionLastAge)
        return none;
    return answers[static_cast<std::size_t>(2 * (age - kConceptionFirstAge) + (sex == WishedSex::Girl ? 1 : 0))];
}

std::string PlanConception(std::string_view ageText, std::string_view sexText, std::string_view motherName) {
    const std::string greeting =
        motherName.empty() ? std::string("亲爱的网友,你好") : "亲爱的" + std::string(motherName) + ",你好";
    const int age = AgeOf(ageText);
    std::string answer;
    if (age != 0 && (sexText == "小王子" || sexText == "小公主"))
        answer = ConceptionAnswer(age, sexText == "小王子" ? WishedSex::Boy : WishedSex::Girl);
    return greeting + "\r\n" + answer;
}

}  // namespace qiming::report
