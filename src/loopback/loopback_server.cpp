#include "loopback/loopback_server.h"

#include <atomic>
#include <future>

namespace qiming::loopback {

namespace {

// Tells `started` whether the accept loop began. The server creates its task queue once,
// right after it marks itself running, so that moment is the signal.
struct StartSignal {
    std::promise<bool> promise;
    std::atomic<bool> told{false};

    void Tell(bool running) {
        if (!told.exchange(true))
            promise.set_value(running);
    }
};

}  // namespace

std::unique_ptr<LoopbackServer> LoopbackServer::Start(const Configure& configure, std::size_t workers) {
    std::unique_ptr<LoopbackServer> server(new LoopbackServer());
    configure(server->server_);
    auto signal = std::make_shared<StartSignal>();
    std::future<bool> started = signal->promise.get_future();
    server->server_.new_task_queue = [signal, workers] {
        signal->Tell(true);
        return new httplib::ThreadPool(workers);
    };
    server->port_ = server->server_.bind_to_any_port(kLoopbackAddress);
    if (server->port_ <= 0)
        return nullptr;
    server->thread_ = std::thread([raw = &server->server_, signal] {
        raw->listen_after_bind();
        signal->Tell(false);
    });
    if (!started.get()) {
        server->thread_.join();
        return nullptr;
    }
    return server;
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::HostAndPort() const { return std::string(kLoopbackAddress) + ':' + std::to_string(port_); }

std::string LoopbackServer::BaseUrl() const { return "http://" + HostAndPort(); }

void LoopbackServer::Stop() {
    if (!thread_.joinable())
        return;
    server_.stop();
    thread_.join();
}

}  // namespace qiming::loopback
