#pragma once
// The query service over HTTP: POST /shujuku/zororardata.asp with the form fields AC and
// SQL. Event-driven (Boost.Beast on Asio): a few threads serve every connection, so slow
// or idle clients hold no thread. Each request has limits on its header block (request
// line included), on its body (chunked or not) and on the time to arrive; a Range header
// is ignored; connections are kept alive between requests without a count limit and closed
// when idle too long. Stop() ends the service within the grace period.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "queryd/poem_database.h"
#include "queryd/reply_cache.h"

namespace qiming::queryd {

// Request bodies above this size are refused (413) without being read.
inline constexpr std::size_t kMaxRequestBody = std::size_t{64} * 1024;
// The request line and the header lines together; above it the request is refused (431).
inline constexpr std::size_t kMaxRequestHeader = std::size_t{8} * 1024;

struct ServerLimits {
    std::size_t maxHeaderBytes = kMaxRequestHeader;
    std::size_t maxBodyBytes = kMaxRequestBody;
    // From the moment the service waits for a request (a new connection, or the end of
    // the previous reply) until the whole request has arrived; then the connection closes.
    std::chrono::milliseconds requestTime{10'000};
    // Time to write one reply.
    std::chrono::milliseconds writeTime{10'000};
    // Connections served at once; further ones are closed at once.
    std::size_t maxConnections = 10'000;
    // How long Stop() lets replies being written finish.
    std::chrono::milliseconds stopGrace{1'000};
};

struct ServerOptions {
    std::string listenAddress = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string keyList;
    bool verbose = false;  // one line per request on stderr
    int threads = 0;       // 0: one per processor core
    std::size_t cacheBytes = kDefaultReplyCacheBytes;
    ServerLimits limits;
};

class QueryServer {
public:
    QueryServer(const PoemDatabase& database, ServerOptions options);
    // Stops the service; the thread running Serve() must be joined by its owner.
    ~QueryServer();
    QueryServer(const QueryServer&) = delete;
    QueryServer& operator=(const QueryServer&) = delete;

    // Binds and listens; the port bound, or -1 on failure. Connections made from here on
    // are served once Serve() runs.
    int Bind();
    // Serves on the calling thread and options.threads - 1 more until Stop(); false when
    // it could not serve (not bound).
    bool Serve();
    // Makes Serve() return: stops accepting, closes idle and unfinished connections and
    // lets replies being written finish within limits.stopGrace. Callable from any thread,
    // before or while Serve() runs.
    void Stop();
    // Stop() on SIGINT or SIGTERM (for the daemon); call before Serve().
    void StopOnSignals();

    // The reply cache's bytes, for the log and the benchmarks.
    std::size_t CacheBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qiming::queryd
