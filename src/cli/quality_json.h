#pragma once
// The quality fields of a name in the JSON of qiming-cli check and best.
#include <nlohmann/json.hpp>

#include "quality/name_check.h"

namespace qiming::cli {

// Adds "reading", "tones", "meanings", "warnings", "source" and "quality" to `line`.
void AddQualityJson(nlohmann::json& line, const quality::NameQuality& quality);

}  // namespace qiming::cli
