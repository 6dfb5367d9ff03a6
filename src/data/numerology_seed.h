#pragma once
// The numerology texts the program carries inside itself: data/sc.tsv and data/n81.tsv,
// compiled in at build time (UTF-8, a header line, one tab-separated row per record, the
// table's columns in order). Tables SC and N81 of data.db are rebuilt from them when they
// are missing or empty, and scores never depend on a data file being intact.
#include <string_view>

namespace qiming::data {

std::string_view ThreeTalentsSeedText();  // data/sc.tsv
std::string_view NumbersSeedText();       // data/n81.tsv

}  // namespace qiming::data
