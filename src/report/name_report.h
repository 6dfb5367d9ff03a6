#pragma once
// The written analysis of one full name shown by the "名字评分" window: the
// lines of the report with their colour and size, in order. Texts are UTF-8;
// a line may hold CR LF inside it.

#include "core/numerology_text_source.h"
#include "report/birth_moment.h"

#include <string>
#include <string_view>
#include <vector>

namespace qiming::report {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct StyledLine {
    std::string text;
    Rgb colour;
    int pointSize = 10;
    bool lineBreakFirst = true;
};

// Report on the name in `request` (full name followed by its score label,
// e.g. "王子轩【 95分】") for the birth fields. An empty request or no texts
// source (the database did not open) gives an empty report.
std::vector<StyledLine> BuildNameReport(std::string_view request, const BirthFields& birth,
                                        const core::NumerologyTexts* texts);

// The full name of a request ("王子轩【 95分】" → 王子轩), GBK; the whole request when it has no
// score label.
std::string FullNameOfRequest(std::string_view request);

}  // namespace qiming::report
