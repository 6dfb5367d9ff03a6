#pragma once
#include "cli/cli_command.h"
#include "core/three_talents.h"

namespace qiming::cli {

// The three-talents verdicts the score commands use, read from data.db without writing
// to it. When they cannot be read the database is opened for repair once (a damaged
// file is moved aside, an empty table rebuilt; a notice goes to stderr); when they still
// cannot be read, throws DataError: no score is computed without them.
const core::ThreeTalentsTable& VerdictSource(CliContext& context);

}  // namespace qiming::cli
