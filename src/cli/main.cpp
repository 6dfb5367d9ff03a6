// qiming-cli: the program's logic on the command line. UTF-8 in and out, one JSON
// object per line. Exit code 2 for bad input.
#include <QCoreApplication>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/calendar_commands.h"
#include "cli/cli_command.h"

namespace {

using qiming::cli::CliCommand;

std::vector<CliCommand> AllCommands() {
    std::vector<CliCommand> commands;
    const auto groups = {
        qiming::cli::CoreCommands,       qiming::cli::DataCommands,    qiming::cli::CalendarCommands,
        qiming::cli::RemoteCommands,     qiming::cli::WebCommands,     qiming::cli::ClockCommands,
        qiming::cli::GenerationCommands, qiming::cli::QualityCommands, qiming::cli::KnowledgeCommands,
    };
    for (auto group : groups)
        for (const auto& command : group())
            commands.push_back(command);
    return commands;
}

// The help text: "Usage:" line first and an "Options:" section, the shape help2man reads
// for the man page.
void WriteHelp(std::ostream& out, const std::vector<CliCommand>& commands) {
    out << "Usage: qiming-cli [--data-dir DIR] COMMAND ARGS...\n"
           "The logic of qiming (起名) on the command line: UTF-8 in and out, one JSON object\n"
           "per line. Bad input gets a message on stderr and exit code 2.\n\n"
           "Options:\n"
           "  --data-dir DIR  the data folder (default: the program's own)\n"
           "  -h, --help      show this help and leave\n"
           "  -v, --version   show the version and leave\n\n"
           "Commands (qiming-cli help COMMAND describes one):\n";
    for (const auto& command : commands)
        out << "  " << command.usage << '\n';
}

int Usage(const std::vector<CliCommand>& commands) {
    WriteHelp(std::cerr, commands);
    return 2;
}

// `qiming-cli help COMMAND`.
int HelpOn(const std::vector<CliCommand>& commands, const std::string& name) {
    for (const auto& command : commands) {
        if (command.name != name)
            continue;
        std::cout << "usage: qiming-cli " << command.usage << '\n';
        if (!command.summary.empty())
            std::cout << command.summary << '\n';
        return 0;
    }
    std::cerr << "qiming-cli: unknown command: " << name << '\n';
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
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || (first == "help" && args.size() == 1)) {
        WriteHelp(std::cout, commands);
        return 0;
    }
    if (first == "--version" || first == "-v") {
        std::cout << "qiming-cli " << QIMING_VERSION << '\n';
        return 0;
    }
    if (first == "help")
        return HelpOn(commands, args[1]);
    for (const auto& command : commands) {
        if (command.name != first)
            continue;
        try {
            return command.run(context, {args.begin() + 1, args.end()});
        } catch (const qiming::cli::UsageError& error) {
            std::cerr << "qiming-cli: " << error.message << '\n';
            return 2;
        } catch (const qiming::cli::DataError& error) {
            std::cerr << "qiming-cli: " << error.message << '\n';
            return 1;
        } catch (const nlohmann::json::exception& error) {
            // Text that cannot be written as JSON (bytes that are not UTF-8) came in.
            std::cerr << "qiming-cli: cannot write the result: " << error.what() << '\n';
            return 2;
        }
    }
    std::cerr << "qiming-cli: unknown command: " << first << '\n';
    return Usage(commands);
}
