#include "cli/verdict_source.h"

namespace qiming::cli {

const core::ThreeTalentsTable& VerdictSource(CliContext&) {
    // No local database yet: scores carry no three-talents penalty.
    static const core::ThreeTalentsTable none;
    return none;
}

}  // namespace qiming::cli
