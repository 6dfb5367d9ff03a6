// qiming-cli query: asks the query service for poets, titles, poem texts and notices, the
// way the poetry page and the update check do. One value per line, UTF-8.
#include <QEventLoop>

#include <charconv>
#include <iostream>
#include <optional>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "core/text.h"
#include "data/deploy_settings.h"
#include "queryd/service_endpoint.h"
#include "remote/query_service.h"
#include "remote/query_url.h"
#include "remote/reply_rows.h"
#include "remote/statements.h"

namespace qiming::cli {

namespace {

constexpr std::string_view kQueryUsage =
    "query [--service URL] poets DYNASTY | titles DYNASTY POET_ID | poem TITLE | notice KEY";

[[noreturn]] void QueryUsage() { throw UsageError{"usage: qiming-cli " + std::string(kQueryUsage)}; }

using Finish = std::function<void(int)>;
using QueryWork = std::function<void(remote::QueryService&, QEventLoop&, Finish)>;

int Dynasty(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1)
        throw UsageError{"DYNASTY must be a whole number from 1 to 14: " + text};
    return value;
}

void PrintValues(CliContext& context, const std::vector<std::string>& values) {
    for (const auto& value : values)
        context.out << core::GbkToUtf8(value) << '\n';
}

// Connects to the service (the one given, the one deploy.ini names, or the embedded one)
// and runs `work` in this command's event loop until it finishes.
int RunWithService(CliContext& context, const std::optional<std::string>& serviceUrl, const QueryWork& work) {
    const QString dataFolder = CliDataFolder(context);
    const data::DeploySettings settings = data::ReadDeploySettings(dataFolder);
    queryd::ServiceEndpoint endpoint;
    if (serviceUrl)
        endpoint.baseAddress = *serviceUrl;
    else
        endpoint = queryd::ResolveServiceEndpoint(dataFolder, settings);
    if (endpoint.baseAddress.empty()) {
        std::cerr << "qiming-cli: no query service: deploy.ini names no host and " << dataFolder.toStdString()
                  << " holds no usable " << queryd::kPoemsFileName.toStdString() << '\n';
        return 1;
    }
    remote::QueryService service;
    service.SetQueryKeyList(settings.keyList.toStdString());
    QEventLoop loop;
    service.ConnectQueryService(endpoint.baseAddress, remote::kQueryScriptName, &loop, [&](bool connected) {
        if (!connected) {
            std::cerr << "qiming-cli: the query service at " << endpoint.baseAddress << " does not answer\n";
            loop.exit(1);
            return;
        }
        work(service, loop, [&loop](int code) { loop.exit(code); });
    });
    return loop.exec();
}

QueryWork Poets(CliContext& context, int dynasty) {
    return [&context, dynasty](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        const std::string condition = remote::DynastyCondition(dynasty);
        service.RunSelect("zuo", "zuo", condition, &loop, [&, condition, finish](std::string names) {
            service.RunSelect("zuo", "z_id", condition, &loop, [&context, names, finish](std::string ids) {
                const auto nameRows = remote::SplitReplyRows(names);
                const auto idRows = remote::SplitReplyRows(ids);
                for (std::size_t i = 0; i < nameRows.size(); ++i)
                    context.out << (i < idRows.size() ? idRows[i] : std::string{}) << '\t'
                                << core::GbkToUtf8(nameRows[i]) << '\n';
                finish(0);
            });
        });
    };
}

QueryWork Rows(CliContext& context, std::string table, std::string field, std::string condition) {
    return [&context, table, field, condition](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        service.RunSelect(table, field, condition, &loop, [&context, finish](std::string reply) {
            PrintValues(context, remote::SplitReplyRows(reply));
            finish(0);
        });
    };
}

QueryWork FirstValue(CliContext& context, std::string table, std::string field, std::string condition) {
    return [&context, table, field, condition](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        service.QueryFirstValue(table, field, condition, {}, &loop, [&context, finish](std::string value) {
            if (!value.empty())
                PrintValues(context, {value});
            finish(0);
        });
    };
}

QueryWork WorkFor(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        QueryUsage();
    const std::string& what = args.front();
    if (what == "poets" && args.size() == 2)
        return Poets(context, Dynasty(args[1]));
    if (what == "titles" && args.size() == 3) {
        const auto condition = remote::PoetTitlesCondition(Dynasty(args[1]), args[2]);
        if (!condition)
            throw UsageError{"POET_ID must be a whole number: " + args[2]};
        return Rows(context, "poem", "title", *condition);
    }
    if (what == "poem" && args.size() == 2)
        return FirstValue(context, "poem", "content", remote::PoemTextCondition(ArgumentToGbk(args[1])));
    if (what == "notice" && args.size() == 2)
        return FirstValue(context, "sys", "zhuangtai", remote::NoticeCondition(ArgumentToGbk(args[1])));
    QueryUsage();
}

int RunQueryCommand(CliContext& context, const std::vector<std::string>& args) {
    std::vector<std::string> rest = args;
    std::optional<std::string> serviceUrl;
    if (rest.size() >= 2 && rest.front() == "--service") {
        serviceUrl = rest[1];
        rest.erase(rest.begin(), rest.begin() + 2);
    }
    const QueryWork work = WorkFor(context, rest);
    return RunWithService(context, serviceUrl, work);
}

}  // namespace

std::vector<CliCommand> RemoteCommands() {
    return {
        {"query", kQueryUsage, RunQueryCommand,
         "one query to the poem service (built in unless deploy.ini names one)"},
    };
}

}  // namespace qiming::cli
