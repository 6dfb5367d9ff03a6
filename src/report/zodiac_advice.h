#pragma once
// Naming advice by the zodiac animal of the birth year. Texts are UTF-8.

#include <string>

namespace qiming::report {

// Entry n (1..60) for pair SexagenaryName(n): "<pair>年，属相(生肖)：<animal>
// <br><animal>年出生的人取名偏旁部首：<br>宜：<good>等部首为吉<br>忌：<bad>等部首";
// empty outside 1..60.
std::string ZodiacYearAdvice(int n);

}  // namespace qiming::report
