#pragma once
// The query service over HTTP: POST /shujuku/zororardata.asp with the form fields AC and
// SQL. Requests are served on the server's own worker threads.
#include <memory>
#include <string>

#include "queryd/poem_database.h"

namespace qiming::queryd {

// Request bodies above this size are refused unread.
inline constexpr std::size_t kMaxRequestBody = 64 * 1024;

struct ServerOptions {
    std::string listenAddress = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string keyList;
    bool verbose = false;  // one line per request on stderr
};

class QueryServer {
public:
    QueryServer(const PoemDatabase& database, ServerOptions options);
    ~QueryServer();
    QueryServer(const QueryServer&) = delete;
    QueryServer& operator=(const QueryServer&) = delete;

    // Binds the listening socket; the port bound, or -1 on failure.
    int Bind();
    // Serves until Stop(); returns false when it could not serve.
    bool Serve();
    // Whether Serve() is accepting connections.
    bool IsRunning() const;
    // Makes a running Serve() return; callable from any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qiming::queryd
