// qiming-cli online: runs one online tool against the sites named in the data folder's
// deploy.ini and prints what the tool shows as one JSON line.
#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <functional>
#include <map>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "cli/verdict_source.h"
#include "core/text.h"
#include "wiring/deploy_sites.h"
#include "web/tool_runners.h"

namespace qiming::cli {

namespace {

using nlohmann::json;
using core::GbkToUtf8;

constexpr std::string_view kOnlineUsage =
    "online constellation SIGN SIGN | zodiac ANIMAL ANIMAL | blood-type TYPE TYPE | boy-or-girl NAME AGE MONTH | "
    "number NUMBER qq|mobile|other|none | fingerprint CODE | acrostic CHARACTERS FORM MODE | name-test FAMILY GIVEN";

struct ToolCall {
    CliContext& context;
    web::PageClient& client;
    const web::SiteHosts& hosts;
    const std::vector<std::string>& args;  // GBK, after the tool's name
    std::function<void(json)> done;
};

struct OnlineTool {
    std::size_t argumentCount;
    void (*start)(ToolCall& call);
};

[[noreturn]] void OnlineUsage() { throw UsageError{"usage: qiming-cli " + std::string(kOnlineUsage)}; }

web::NumberKind NumberKindArgument(const std::string& text) {
    static const std::map<std::string, web::NumberKind> kinds = {{"qq", web::NumberKind::QQ},
                                                                 {"mobile", web::NumberKind::Mobile},
                                                                 {"other", web::NumberKind::Other},
                                                                 {"none", web::NumberKind::None}};
    const auto found = kinds.find(text);
    if (found == kinds.end())
        OnlineUsage();
    return found->second;
}

const std::map<std::string, OnlineTool, std::less<>>& OnlineTools() {
    static const std::map<std::string, OnlineTool, std::less<>> tools = {
        {"constellation", {2, [](ToolCall& c) {
             web::RunConstellationMatch(c.client, c.hosts, c.args[0], c.args[1], nullptr, [done = c.done](const auto& o) {
                 done({{"result", GbkToUtf8(o.result)}, {"detail", GbkToUtf8(o.detail)}, {"text", GbkToUtf8(o.text)}});
             });
         }}},
        {"zodiac", {2, [](ToolCall& c) {
             web::RunZodiacMatch(c.client, c.hosts, c.args[0], c.args[1], nullptr,
                                 [done = c.done](const auto& o) { done({{"text", GbkToUtf8(o.text)}}); });
         }}},
        {"blood-type", {2, [](ToolCall& c) {
             web::RunBloodTypeMatch(c.client, c.hosts, c.args[0], c.args[1], nullptr,
                                    [done = c.done](const auto& o) { done({{"text", GbkToUtf8(o.text)}}); });
         }}},
        {"boy-or-girl", {3, [](ToolCall& c) {
             web::RunBoyOrGirlPrediction(c.client, c.hosts, c.args[0], c.args[1], c.args[2], nullptr,
                                         [done = c.done](const auto& o) { done({{"text", GbkToUtf8(o.text)}}); });
         }}},
        {"number", {2, [](ToolCall& c) {
             web::RunNumberReading(c.client, c.hosts, c.args[0], NumberKindArgument(c.args[1]), nullptr,
                                   [done = c.done](const auto& o) {
                                       done({{"number", GbkToUtf8(o.number)},
                                             {"luck", GbkToUtf8(o.luck)},
                                             {"personality", GbkToUtf8(o.personality)}});
                                   });
         }}},
        {"fingerprint", {1, [](ToolCall& c) {
             web::RunFingerprintReading(c.client, c.hosts, c.args[0], nullptr, [done = c.done](const auto& o) {
                 done({{"codeTitle", GbkToUtf8(o.codeTitle)},
                       {"code", GbkToUtf8(o.code)},
                       {"personality", o.personality ? json(GbkToUtf8(*o.personality)) : json(nullptr)}});
             });
         }}},
        {"acrostic", {3, [](ToolCall& c) {
             web::RunAcrosticPoem(c.client, c.hosts, c.args[0], c.args[1], c.args[2], nullptr,
                                  [done = c.done](const auto& o) {
                                      done({{"poem", GbkToUtf8(o.poem)}, {"status", GbkToUtf8(o.status)}});
                                  });
         }}},
        {"name-test", {2, [](ToolCall& c) {
             web::RunNameTest(c.client, c.hosts, c.args[0], c.args[1], VerdictSource(c.context), nullptr,
                              [done = c.done](const auto& o) { done({{"text", GbkToUtf8(o.text)}}); });
         }}},
    };
    return tools;
}

int RunOnline(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        OnlineUsage();
    const auto tool = OnlineTools().find(args.front());
    if (tool == OnlineTools().end() || args.size() != tool->second.argumentCount + 1)
        OnlineUsage();
    std::vector<std::string> toolArgs;
    for (auto arg = args.begin() + 1; arg != args.end(); ++arg)
        toolArgs.push_back(ArgumentToGbk(*arg));

    const web::SiteHosts hosts = wiring::SiteHostsFrom(data::ReadDeploySettings(CliDataFolder(context)));
    web::PageClient client;
    json output;
    ToolCall call{context, client, hosts, toolArgs, [&output](json result) {
                      output = std::move(result);
                      QCoreApplication::exit(0);
                  }};
    tool->second.start(call);
    QCoreApplication::exec();
    context.out << output.dump() << '\n';
    return 0;
}

}  // namespace

std::vector<CliCommand> WebCommands() {
    return {
        {"online", kOnlineUsage, RunOnline,
         "one online tool against the sites of deploy.ini"},
    };
}

}  // namespace qiming::cli
