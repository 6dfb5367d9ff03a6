#pragma once
// The solar-term list of a year: "立春:2014年2月4日6时3分..." for the 24 terms,
// 立春 first and the 小寒 and 大寒 of that year's January last.

#include <string>
#include <vector>

namespace qiming::clocktool {

std::vector<std::string> SolarTermRows(int year);

}  // namespace qiming::clocktool
