// qiming-cli: the program's logic on the command line. UTF-8 in and out, one JSON
// object per line. Exit code 2 for bad input.
#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/calendar_commands.h"

namespace {

using qiming::cli::CliCommand;

std::vector<CliCommand> AllCommands() {
    std::vector<CliCommand> commands;
    const auto groups = {
        qiming::cli::CoreCommands,
        qiming::cli::DataCommands,
        qiming::cli::CalendarCommands,
        qiming::cli::RemoteCommands,
        qiming::cli::WebCommands,
        qiming::cli::ClockCommands,
        qiming::cli::GenerationCommands,
        qiming::cli::QualityCommands,
        qiming::cli::KnowledgeCommands,
    };
    for (auto group : groups)
        for (const auto& command : group())
            commands.push_back(command);
    return commands;
}

int Usage(const std::vector<CliCommand>& commands) {
    std::cerr << "usage: qiming-cli [--data-dir DIR] COMMAND ARGS...\ncommands:\n";
    for (const auto& command : commands)
        std::cerr << "  " << command.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt SQL loads its database driver as a plug-in, which needs an application object.
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    qiming::cli::CliContext context{std::cout, {}};
    while (!args.empty() && args.front() == "--data-dir") {
        if (args.size() < 2)
            return Usage(AllCommands());
        context.dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const auto commands = AllCommands();
    if (args.empty())
        return Usage(commands);
    for (const auto& command : commands) {
        if (command.name != args.front())
            continue;
        try {
            return command.run(context, {args.begin() + 1, args.end()});
        } catch (const qiming::cli::UsageError& error) {
            std::cerr << "qiming-cli: " << error.message << '\n';
            return 2;
        }
    }
    std::cerr << "qiming-cli: unknown command: " << args.front() << '\n';
    return Usage(commands);
}
