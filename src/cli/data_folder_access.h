#pragma once
// The data folder qiming-cli works on: --data-dir when given, else the program's own;
// seeded like the program's on first use.
#include <QString>

#include "cli/cli_command.h"

namespace qiming::cli {

QString CliDataFolder(const CliContext& context);
QString CliDatabasePath(const CliContext& context);

}  // namespace qiming::cli
