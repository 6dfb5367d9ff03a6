#pragma once
// The English-name list files as compiled into the program (UTF-8, one entry per line).
#include <string_view>

namespace qiming::generation {

std::string_view EnglishNamesForBoysFile();
std::string_view EnglishNamesForGirlsFile();

}  // namespace qiming::generation
