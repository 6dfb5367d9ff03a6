// qiming-cli knowledge-titles / knowledge-page: the titles of page 5 and the pages of the
// knowledge site the program serves itself, as JSON lines.
#include <nlohmann/json.hpp>

#include "cli/cli_command.h"
#include "knowledge/knowledge_content.h"
#include "knowledge/site_pages.h"

namespace qiming::cli {

namespace {

using nlohmann::json;

int RunKnowledgeTitles(CliContext& context, const std::vector<std::string>& args) {
    if (!args.empty())
        throw UsageError{"usage: qiming-cli knowledge-titles"};
    int number = 0;
    for (const knowledge::KnowledgeTitle& title : knowledge::KnowledgeTitles())
        context.out << json{{"number", ++number},
                            {"title", title.title.toStdString()},
                            {"topic", title.topic.toStdString()}}
                           .dump()
                    << '\n';
    return 0;
}

// Exit code 1 when the site has no such page.
int RunKnowledgePage(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError{"usage: qiming-cli knowledge-page PATH"};
    const knowledge::SitePage page = knowledge::PageForPath(args.front());
    context.out << json{{"path", args.front()},
                        {"status", page.status},
                        {"contentType", page.contentType},
                        {"body", page.body}}
                       .dump()
                << '\n';
    return page.status == 200 ? 0 : 1;
}

}  // namespace

std::vector<CliCommand> KnowledgeCommands() {
    return {
        {"knowledge-titles", "knowledge-titles", RunKnowledgeTitles, "the titles of the knowledge site's articles"},
        {"knowledge-page", "knowledge-page PATH", RunKnowledgePage, "one page of the knowledge site"},
    };
}

}  // namespace qiming::cli
