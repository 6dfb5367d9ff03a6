#pragma once
// The explanation texts of the two calendar pages. UTF-8, paragraphs separated
// by line breaks.

#include <string>

namespace qiming::clocktool {

const std::string& LunarCalendarExplanation();
const std::string& GregorianCalendarExplanation();

}  // namespace qiming::clocktool
