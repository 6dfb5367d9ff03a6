#include "queryd/embedded_service.h"

#include "remote/query_url.h"

namespace qiming::queryd {

namespace {

constexpr char kLoopback[] = "127.0.0.1";

ServerOptions LoopbackOptions(std::string keyList) {
    ServerOptions options;
    options.listenAddress = kLoopback;
    options.port = 0;
    options.keyList = std::move(keyList);
    options.threads = 2;  // one user: a second thread covers a slow poem-text lookup
    return options;
}

}  // namespace

EmbeddedQueryService::EmbeddedQueryService(const QString& poemsDbPath, std::string keyList)
    : database_(poemsDbPath), server_(database_, LoopbackOptions(std::move(keyList))) {}

EmbeddedQueryService::~EmbeddedQueryService() {
    if (!thread_.joinable())
        return;
    server_.Stop();
    thread_.join();
}

bool EmbeddedQueryService::Start() {
    if (!database_.IsUsable())
        return false;
    const int port = server_.Bind();
    if (port <= 0)
        return false;
    // Bound means listening: connections wait in the backlog until the thread serves
    // them, and Stop() reaches the server at any time.
    thread_ = std::thread([this] { server_.Serve(); });
    baseUrl_ =
        "http://" + std::string(kLoopback) + ':' + std::to_string(port) + std::string(remote::kQueryServiceDirectory);
    return true;
}

std::unique_ptr<EmbeddedQueryService> StartEmbeddedQueryService(const QString& poemsDbPath, std::string keyList) {
    std::unique_ptr<EmbeddedQueryService> service(new EmbeddedQueryService(poemsDbPath, std::move(keyList)));
    if (!service->Start())
        return nullptr;
    return service;
}

}  // namespace qiming::queryd
