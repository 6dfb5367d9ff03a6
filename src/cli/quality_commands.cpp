// qiming-cli check: the score and the quality check of full names, one JSON line each.
#include <nlohmann/json.hpp>

#include <ostream>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "cli/quality_json.h"
#include "cli/score_json.h"
#include "cli/verdict_source.h"
#include "core/name.h"
#include "queryd/corpus_source_reader.h"

namespace qiming::cli {

namespace {

constexpr std::string_view kCheckUsage = "check NAME...";

int RunCheck(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError{"usage: qiming-cli " + std::string(kCheckUsage)};
    queryd::UseCorpusSourcesOf(CliDataFolder(context));
    const core::ThreeTalentsTable& verdicts = VerdictSource(context);
    for (const std::string& arg : args) {
        const core::Expected<core::Name, core::NameProblem> name = core::ParseFullName(ArgumentToGbk(arg));
        if (!name)
            throw UsageError{"not a full name (family name and given name): " + arg};
        nlohmann::json line = ScoreJson(name->Gbk(), verdicts);
        AddQualityJson(line, quality::CheckName(*name));
        context.out << line.dump() << '\n';
    }
    return 0;
}

}  // namespace

std::vector<CliCommand> QualityCommands() {
    return {
        {"check", kCheckUsage, RunCheck},
    };
}

}  // namespace qiming::cli
