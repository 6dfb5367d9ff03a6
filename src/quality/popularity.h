#pragma once
// Given names that public yearly name reports list among the most common.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hanzi.h"

namespace qiming::quality {

struct PopularEntry {
    std::string_view year;    // "2018", or "all" for the whole population
    int rank = 0;             // 0 when the report gives no rank
    std::string_view source;  // the report (UTF-8)
};

// The report entries of a given name; empty when no report lists it.
const std::vector<PopularEntry>& PopularEntriesOf(std::span<const core::Hanzi> given);

// Every given name the reports list, each once.
const std::vector<std::vector<core::Hanzi>>& PopularGivenNames();

// "常见名：浩宇（2018 年第 1 名，<report>）" for the first entry; UTF-8.
std::string PopularWarning(std::span<const core::Hanzi> given, const std::vector<PopularEntry>& entries);

}  // namespace qiming::quality
