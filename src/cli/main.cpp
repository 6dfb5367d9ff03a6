// qiming-cli: the program's logic on the command line. UTF-8 in and out, one JSON
// object per line. Exit code 2 for bad input.
#include <QCoreApplication>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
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

bool IsUtf8(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

// The position (1-based) of the first argument that is not UTF-8 text, if any: every
// command reads its arguments as UTF-8, so they are checked once, before any runs.
std::optional<std::size_t> FirstNonUtf8Argument(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!IsUtf8(args[i]))
            return i + 1;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt SQL loads its database driver as a plug-in, which needs an application object.
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto bad = FirstNonUtf8Argument(args)) {
        std::cerr << "qiming-cli: argument " << *bad << " is not UTF-8 text\n";
        return 2;
    }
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
        } catch (const nlohmann::json::exception& error) {
            // Text that cannot be written as JSON (bytes that are not UTF-8) came in.
            std::cerr << "qiming-cli: cannot write the result: " << error.what() << '\n';
            return 2;
        }
    }
    std::cerr << "qiming-cli: unknown command: " << args.front() << '\n';
    return Usage(commands);
}
