#pragma once
// The query service inside the program's own process: when no service host is configured,
// the program serves its poem database on 127.0.0.1 with an ephemeral port, on a thread of
// its own, and points the client at it.
#include <QString>

#include <memory>
#include <string>
#include <thread>

#include "queryd/poem_database.h"
#include "queryd/query_server.h"

namespace qiming::queryd {

class EmbeddedQueryService {
public:
    EmbeddedQueryService(const QString& poemsDbPath, std::string keyList);
    // Stops the server and waits for its thread.
    ~EmbeddedQueryService();
    EmbeddedQueryService(const EmbeddedQueryService&) = delete;
    EmbeddedQueryService& operator=(const EmbeddedQueryService&) = delete;

    // The base address for the client: "http://127.0.0.1:PORT/shujuku/".
    const std::string& BaseUrl() const { return baseUrl_; }

private:
    friend std::unique_ptr<EmbeddedQueryService> StartEmbeddedQueryService(const QString&, std::string);
    bool Start();

    PoemDatabase database_;
    QueryServer server_;
    std::thread thread_;
    std::string baseUrl_;
};

// Starts the service; nullptr when the database is unusable or no port could be bound.
std::unique_ptr<EmbeddedQueryService> StartEmbeddedQueryService(const QString& poemsDbPath, std::string keyList);

}  // namespace qiming::queryd
