#pragma once
// The sub-commands of qiming-cli. Each module contributes its commands through a
// function returning a list of CliCommand; main() dispatches on the first argument.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::cli {

// Thrown for bad input: main() prints the message on stderr and exits with code 2.
struct UsageError {
    std::string message;
};

struct CliContext {
    std::ostream& out;
    std::string dataDir;  // from --data-dir, empty for the program's default folder
};

struct CliCommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(CliContext& context, const std::vector<std::string>& args);
    std::string_view summary = {};  // one line for `qiming-cli help COMMAND`
};

// Converts a UTF-8 command-line text to GBK; throws UsageError when it is not valid UTF-8
// or holds a character GBK cannot represent.
std::string ArgumentToGbk(std::string_view utf8);

std::vector<CliCommand> CoreCommands();
std::vector<CliCommand> DataCommands();
std::vector<CliCommand> RemoteCommands();
std::vector<CliCommand> WebCommands();
std::vector<CliCommand> ClockCommands();
std::vector<CliCommand> GenerationCommands();
std::vector<CliCommand> QualityCommands();
std::vector<CliCommand> KnowledgeCommands();

}  // namespace qiming::cli
