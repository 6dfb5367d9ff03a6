#include "knowledge/knowledge_site.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "knowledge/site_pages.h"

namespace qiming::knowledge {

namespace {
constexpr char kLoopback[] = "127.0.0.1";
}  // namespace

struct KnowledgeSite::Impl {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(logMutex);
            requestLog.push_back(request.path);
        }
        SitePage page = PageForPath(request.path);
        response.status = page.status;
        response.set_content(std::move(page.body), page.contentType);
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> serveEnded{false};
    mutable std::mutex logMutex;
    std::vector<std::string> requestLog;
};

KnowledgeSite::KnowledgeSite() : impl_(std::make_unique<Impl>()) {
    impl_->server.set_tcp_nodelay(true);
    impl_->server.Get(".*", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Answer(request, response);
    });
}

KnowledgeSite::~KnowledgeSite() {
    if (!impl_->thread.joinable())
        return;
    impl_->server.stop();
    impl_->thread.join();
}

bool KnowledgeSite::Start() {
    const int port = impl_->server.bind_to_any_port(kLoopback);
    if (port <= 0)
        return false;
    impl_->thread = std::thread([impl = impl_.get()] {
        impl->server.listen_after_bind();
        impl->serveEnded = true;
    });
    // stop() only reaches a server that is running, so the site is handed out running.
    while (!impl_->server.is_running() && !impl_->serveEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (impl_->serveEnded)
        return false;
    baseUrl_ = "http://" + std::string(kLoopback) + ':' + std::to_string(port);
    return true;
}

std::vector<std::string> KnowledgeSite::RequestedPaths() const {
    const std::lock_guard lock(impl_->logMutex);
    return impl_->requestLog;
}

std::unique_ptr<KnowledgeSite> StartKnowledgeSite() {
    std::unique_ptr<KnowledgeSite> site(new KnowledgeSite());
    if (!site->Start())
        return nullptr;
    return site;
}

}  // namespace qiming::knowledge
