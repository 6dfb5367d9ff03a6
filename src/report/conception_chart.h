#pragma once
// The traditional conception chart: by the mother's age, the lunar months of this year
// and of next year in which a conception is said to favour a boy; the girl's months are
// the others. Texts are UTF-8.

#include <set>
#include <string>
#include <string_view>

namespace qiming::report {

inline constexpr int kConceptionFirstAge = 18;
inline constexpr int kConceptionLastAge = 45;

enum class WishedSex { Boy, Girl };

struct ConceptionMonths {
    std::set<int> thisYear;  // lunar months 1..12
    std::set<int> nextYear;
};

// The row of an age in kConceptionFirstAge..kConceptionLastAge for the wished sex.
ConceptionMonths ConceptionChart(int age, WishedSex sex);

// The stored answer for an age and sex: "您如果想生个小王子，那么建议您在农历 今年 ：…   明年：…
// 怀孕的话机会比较大！"; empty outside the chart.
const std::string& ConceptionAnswer(int age, WishedSex sex);

// The whole reply of the planner to the texts of its three controls: a greeting
// ("亲爱的网友,你好" for an empty name, else "亲爱的" + name + ",你好"), "\r\n", then the
// stored answer when the age text is exactly one of "18".."45" and the sex text exactly
// "小王子" or "小公主".
std::string PlanConception(std::string_view ageText, std::string_view sexText, std::string_view motherName);

}  // namespace qiming::report
