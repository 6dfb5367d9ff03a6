// qiming-cli online: runs one online tool against the sites named in the data folder's
// deploy.ini and prints what the tool shows as one JSON line; when the site is not set or
// fails, the program's offline answer with "offline": true.
#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <functional>
#include <map>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "cli/verdict_source.h"
#include "core/text.h"
#include "data/local_database.h"
#include "data/report_texts.h"
#include "fortune/tool_answers.h"
#include "queryd/service_endpoint.h"
#include "remote/query_service.h"
#include "remote/query_url.h"
#include "wiring/deploy_sites.h"

namespace qiming::cli {

namespace {

using core::GbkToUtf8;
using nlohmann::json;

constexpr std::string_view kOnlineUsage =
    "online constellation SIGN SIGN | zodiac ANIMAL ANIMAL | blood-type TYPE TYPE | boy-or-girl NAME AGE MONTH | "
    "number NUMBER qq|mobile|other|none | fingerprint CODE | acrostic CHARACTERS FORM MODE | name-test FAMILY GIVEN";

struct ToolCall {
    fortune::ToolSite site;
    const fortune::OfflineSources& sources;
    const std::vector<std::string>& args;  // GBK, after the tool's name
    std::function<void(json)> done;
};

// The tool's fields with the "offline" flag.
template <typename Output>
fortune::AnswerDone<Output> Print(std::function<void(json)> done, std::function<json(const Output&)> fields) {
    return [done, fields](const fortune::ToolAnswer<Output>& answer) {
        json output = fields(answer.output);
        output["offline"] = answer.offline;
        done(std::move(output));
    };
}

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
    using namespace fortune;
    static const std::map<std::string, OnlineTool, std::less<>> tools = {
        {"constellation",
         {2,
          [](ToolCall& c) {
              AnswerConstellationMatch(c.site, c.args[0], c.args[1],
                                       Print<web::ConstellationMatch>(c.done, [](const auto& o) {
                                           return json{{"result", GbkToUtf8(o.result)},
                                                       {"detail", GbkToUtf8(o.detail)},
                                                       {"text", GbkToUtf8(o.text)}};
                                       }));
          }}},
        {"zodiac",
         {2,
          [](ToolCall& c) {
              AnswerZodiacMatch(c.site, c.args[0], c.args[1], Print<web::ZodiacMatch>(c.done, [](const auto& o) {
                                    return json{{"text", GbkToUtf8(o.text)}};
                                }));
          }}},
        {"blood-type",
         {2,
          [](ToolCall& c) {
              AnswerBloodTypeMatch(c.site, c.args[0], c.args[1], Print<web::BloodTypeMatch>(c.done, [](const auto& o) {
                                       return json{{"text", GbkToUtf8(o.text)}};
                                   }));
          }}},
        {"boy-or-girl",
         {3,
          [](ToolCall& c) {
              AnswerBoyOrGirl(c.site, c.args[0], c.args[1], c.args[2],
                              Print<web::BoyOrGirlPrediction>(c.done, [](const auto& o) {
                                  return json{{"text", GbkToUtf8(o.text)}};
                              }));
          }}},
        {"number",
         {2,
          [](ToolCall& c) {
              AnswerNumberReading(c.site, c.args[0], NumberKindArgument(c.args[1]), c.sources,
                                  Print<web::NumberReading>(c.done, [](const auto& o) {
                                      return json{{"number", GbkToUtf8(o.number)},
                                                  {"luck", GbkToUtf8(o.luck)},
                                                  {"personality", GbkToUtf8(o.personality)}};
                                  }));
          }}},
        {"fingerprint",
         {1,
          [](ToolCall& c) {
              AnswerFingerprint(
                  c.site, c.args[0], Print<web::FingerprintReading>(c.done, [](const auto& o) {
                      return json{{"codeTitle", GbkToUtf8(o.codeTitle)},
                                  {"code", GbkToUtf8(o.code)},
                                  {"personality", o.personality ? json(GbkToUtf8(*o.personality)) : json(nullptr)}};
                  }));
          }}},
        {"acrostic",
         {3,
          [](ToolCall& c) {
              AnswerAcrosticPoem(c.site, c.args[0], c.args[1], c.args[2], c.sources,
                                 Print<web::AcrosticPoem>(c.done, [](const auto& o) {
                                     return json{{"poem", GbkToUtf8(o.poem)}, {"status", GbkToUtf8(o.status)}};
                                 }));
          }}},
        {"name-test",
         {2,
          [](ToolCall& c) {
              AnswerNameTest(c.site, c.args[0], c.args[1], {}, c.sources,
                             Print<web::NameTest>(c.done, [](const auto& o) {
                                 return json{{"text", GbkToUtf8(o.text)}};
                             }));
          }}},
    };
    return tools;
}

// The poem corpus for the offline acrostic: the query service deploy.ini names or the one
// started over the data folder's poems.db; `then` runs once it answered or failed.
void ConnectPoems(const QString& dataFolder, const data::DeploySettings& settings, queryd::ServiceEndpoint& endpoint,
                  remote::QueryService& service, std::function<void(bool)> then) {
    endpoint = queryd::ResolveServiceEndpoint(dataFolder, settings);
    if (endpoint.baseAddress.empty()) {
        then(false);
        return;
    }
    service.SetQueryKeyList(settings.keyList.toStdString());
    service.ConnectQueryService(endpoint.baseAddress, remote::kQueryScriptName, &service, std::move(then));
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

    const QString dataFolder = CliDataFolder(context);
    const data::DeploySettings settings = data::ReadDeploySettings(dataFolder);
    const web::SiteHosts hosts = wiring::SiteHostsFrom(settings);
    web::PageClient client;
    data::LocalDatabase database;
    database.OpenDatabase(CliDatabasePath(context));
    const data::DatabaseNumerologyTexts texts(database);
    queryd::ServiceEndpoint endpoint;
    remote::QueryService poems;
    json output;
    const bool acrostic = args.front() == "acrostic";
    bool poemsConnected = false;
    const auto start = [&] {
        const fortune::OfflineSources sources{&texts, &VerdictSource(context), poemsConnected ? &poems : nullptr};
        ToolCall call{{client, hosts, nullptr}, sources, toolArgs, [&output](json result) {
                          output = std::move(result);
                          QCoreApplication::exit(0);
                      }};
        tool->second.start(call);
    };
    if (acrostic)
        ConnectPoems(dataFolder, settings, endpoint, poems, [&](bool connected) {
            poemsConnected = connected;
            start();
        });
    else
        start();
    QCoreApplication::exec();
    context.out << output.dump() << '\n';
    return 0;
}

}  // namespace

std::vector<CliCommand> WebCommands() {
    return {
        {"online", kOnlineUsage, RunOnline, "one online tool against the sites of deploy.ini"},
    };
}

}  // namespace qiming::cli
