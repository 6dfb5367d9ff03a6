#pragma once
// The English given names of page 取英文名. Each entry is one line: the English name,
// directly followed by its Chinese transcription, its origin (a language or a country) and
// its meaning, without separators. The lists are built into the program from data/english_names.
#include <string>
#include <string_view>
#include <vector>

#include "generation/main_generator.h"

namespace qiming::generation {

// The list texts (GBK), entries in stored order separated by CR LF; the boys' text ends
// with CR LF, the girls' text does not.
const std::string& EnglishNamesForBoys();
const std::string& EnglishNamesForGirls();

// The entries of the sex's list (GBK), cut at CR LF, in stored order, no empty entry.
std::vector<std::string> EnglishNameEntries(Sex sex);

}  // namespace qiming::generation
