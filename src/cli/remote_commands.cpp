// qiming-cli query: asks the query service for poets, titles, poem texts and notices, the
// way the poetry page and the update check do. One JSON object per line, UTF-8.
#include <QEventLoop>

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <optional>

#include "cli/cli_command.h"
#include "cli/data_folder_access.h"
#include "core/text.h"
#include "data/deploy_settings.h"
#include "queryd/missing_poems.h"
#include "queryd/service_endpoint.h"
#include "remote/poem_catalog.h"
#include "remote/query_service.h"
#include "remote/query_url.h"
#include "remote/reply_rows.h"
#include "remote/statements.h"

namespace qiming::cli {

namespace {

using nlohmann::json;

constexpr std::string_view kQueryUsage =
    "query [--service URL] poets DYNASTY | titles DYNASTY POET_ID | poem --number NUMBER | poem TITLE [--poet POET_ID] "
    "| notice KEY";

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

void PrintLine(CliContext& context, const json& line) { context.out << line.dump() << '\n'; }

std::string Utf8(const std::string& gbk) { return core::GbkToUtf8(gbk); }

// A poet identifier or a poem's number is a whole number; one that is not is printed as it
// came.
json NumberJson(const std::string& id) {
    long long value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc{} && end == id.data() + id.size() ? json(value) : json(id);
}

// Ends the command: 0 when the service answered, else 1 with a message.
template <typename T>
bool Answered(const std::optional<T>& result, Finish& finish) {
    if (result)
        return true;
    std::cerr << "qiming-cli: the query service gave no answer\n";
    finish(1);
    return false;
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
        const auto missing = queryd::FindMissingPoems(dataFolder);
        std::cerr << "qiming-cli: no query service: deploy.ini names no host and "
                  << (missing ? queryd::MissingPoemsMessage(*missing) : "the poem service could not start") << '\n';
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
        auto catalog = std::make_shared<remote::PoemCatalog>(service);
        catalog->Poets(dynasty, &loop, [&context, catalog, finish](auto poets) mutable {
            if (!Answered(poets, finish))
                return;
            for (const remote::PoetRow& poet : *poets)
                PrintLine(context, {{"id", NumberJson(poet.id)}, {"name", Utf8(poet.name)}});
            finish(0);
        });
    };
}

// A poet's titles: the row the poetry page shows each at, the poem's own number (for
// "poem --number") and the title.
QueryWork Titles(CliContext& context, int dynasty, std::string poetId) {
    return [&context, dynasty, poetId](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        auto catalog = std::make_shared<remote::PoemCatalog>(service);
        catalog->Titles(dynasty, poetId, &loop, [&context, catalog, finish](auto titles) mutable {
            if (!Answered(titles, finish))
                return;
            int row = 0;
            for (const remote::TitleRow& title : *titles) {
                json line = {{"row", ++row}, {"title", Utf8(title.title)}};
                if (!title.number.empty())
                    line["number"] = NumberJson(title.number);
                PrintLine(context, line);
            }
            finish(0);
        });
    };
}

QueryWork NumberedPoem(CliContext& context, std::string number) {
    return [&context, number](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        auto catalog = std::make_shared<remote::PoemCatalog>(service);
        catalog->NumberedPoemText(number, &loop, [&context, catalog, number, finish](auto text) mutable {
            if (!Answered(text, finish))
                return;
            if (!text->empty())
                PrintLine(context, {{"number", NumberJson(number)}, {"text", Utf8(*text)}});
            finish(0);
        });
    };
}

QueryWork Poem(CliContext& context, std::string title, std::string poetId) {
    return [&context, title, poetId](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        auto catalog = std::make_shared<remote::PoemCatalog>(service);
        catalog->PoemText(title, poetId, &loop, [&context, catalog, title, finish](auto text) mutable {
            if (!Answered(text, finish))
                return;
            if (!text->empty())
                PrintLine(context, {{"title", Utf8(title)}, {"text", Utf8(*text)}});
            finish(0);
        });
    };
}

QueryWork Notice(CliContext& context, std::string key) {
    return [&context, key](remote::QueryService& service, QEventLoop& loop, Finish finish) {
        service.Select("sys", "zhuangtai", remote::NoticeCondition(key), &loop,
                       [&context, key, finish](std::optional<std::string> reply) mutable {
                           if (!Answered(reply, finish))
                               return;
                           const std::string value = remote::FirstReplyValue(*reply);
                           if (!value.empty())
                               PrintLine(context, {{"key", Utf8(key)}, {"value", Utf8(value)}});
                           finish(0);
                       });
    };
}

std::string WholeNumber(const std::string& text, std::string_view what) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError{std::string(what) + " must be a whole number: " + text};
    return text;
}

QueryWork WorkFor(CliContext& context, const std::vector<std::string>& args) {
    if (args.empty())
        QueryUsage();
    const std::string& what = args.front();
    if (what == "poets" && args.size() == 2)
        return Poets(context, Dynasty(args[1]));
    if (what == "titles" && args.size() == 3)
        return Titles(context, Dynasty(args[1]), WholeNumber(args[2], "POET_ID"));
    if (what == "poem" && args.size() == 3 && args[1] == "--number")
        return NumberedPoem(context, WholeNumber(args[2], "NUMBER"));
    if (what == "poem" && args.size() == 2)
        return Poem(context, ArgumentToGbk(args[1]), {});
    if (what == "poem" && args.size() == 4 && args[2] == "--poet")
        return Poem(context, ArgumentToGbk(args[1]), WholeNumber(args[3], "POET_ID"));
    if (what == "notice" && args.size() == 2)
        return Notice(context, ArgumentToGbk(args[1]));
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
        {"query", kQueryUsage, RunQueryCommand, "one query to the poem service (built in unless deploy.ini names one)"},
    };
}

}  // namespace qiming::cli
