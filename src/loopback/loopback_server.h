#pragma once
// An HTTP server on 127.0.0.1 with a port the system chooses, serving on a thread of its
// own. Start() returns only once the server accepts connections (it is told so by the
// server itself, nothing is polled), so Stop() always reaches it; the destructor stops it.
#include <httplib.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace qiming::loopback {

inline constexpr char kLoopbackAddress[] = "127.0.0.1";

class LoopbackServer {
public:
    // Adds the routes and settings to the server before it starts.
    using Configure = std::function<void(httplib::Server&)>;

    // Binds and starts the server with `workers` request threads; nullptr when no port
    // could be bound or the server did not start.
    static std::unique_ptr<LoopbackServer> Start(const Configure& configure, std::size_t workers = 8);

    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "127.0.0.1:PORT".
    std::string HostAndPort() const;
    // "http://127.0.0.1:PORT", to which paths are appended.
    std::string BaseUrl() const;

    // Stops accepting, lets the requests in progress end and waits for the thread.
    // Idempotent.
    void Stop();

private:
    LoopbackServer() = default;

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace qiming::loopback
