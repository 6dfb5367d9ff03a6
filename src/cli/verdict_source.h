#pragma once
#include "cli/cli_command.h"
#include "core/three_talents.h"

namespace qiming::cli {

// The three-talents verdicts the score commands use.
const core::ThreeTalentsTable& VerdictSource(CliContext& context);

}  // namespace qiming::cli
