#pragma once
// The JSON object of qiming-cli score: a full name's grids, categories, three talents,
// score and list columns.
#include <nlohmann/json.hpp>

#include <string>

#include "core/three_talents.h"

namespace qiming::cli {

// `name` is GBK; the texts of the object are UTF-8.
nlohmann::json ScoreJson(const std::string& name, const core::ThreeTalentsTable& verdicts);

}  // namespace qiming::cli
