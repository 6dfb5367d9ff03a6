#include "knowledge/knowledge_site.h"

#include <cstdlib>
#include <deque>
#include <mutex>

#include "knowledge/site_pages.h"
#include "loopback/loopback_server.h"

namespace qiming::knowledge {

struct KnowledgeSite::Impl {
    void Log(const std::string& path) {
        const std::lock_guard lock(logMutex);
        if (requestLog.size() == kRequestLogLimit)
            requestLog.pop_front();
        requestLog.push_back(path);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        Log(request.path);
        SitePage page = PageForPath(request.path);
        response.status = page.status;
        response.set_content(std::move(page.body), page.contentType);
    }

    void Configure(httplib::Server& server) {
        server.set_tcp_nodelay(true);
        server.set_payload_max_length(kMaxRequestBody);
        // Refused before any byte of the body is read: a declared size over the limit, or a
        // chunked body (the site's pages take no body at all).
        server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const bool chunked = request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
            if (!chunked &&
                std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) <= kMaxRequestBody)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 413;
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        });
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    }

    mutable std::mutex logMutex;
    std::deque<std::string> requestLog;
    // Declared last: stopped (in its destructor) before the log it writes goes away.
    std::unique_ptr<loopback::LoopbackServer> server;
};

KnowledgeSite::KnowledgeSite() : impl_(std::make_unique<Impl>()) {}

KnowledgeSite::~KnowledgeSite() = default;

std::vector<std::string> KnowledgeSite::RequestedPaths() const {
    const std::lock_guard lock(impl_->logMutex);
    return {impl_->requestLog.begin(), impl_->requestLog.end()};
}

std::unique_ptr<KnowledgeSite> StartKnowledgeSite() {
    std::unique_ptr<KnowledgeSite> site(new KnowledgeSite());
    KnowledgeSite::Impl* impl = site->impl_.get();
    impl->server = loopback::LoopbackServer::Start([impl](httplib::Server& server) { impl->Configure(server); });
    if (!impl->server)
        return nullptr;
    site->baseUrl_ = impl->server->BaseUrl();
    return site;
}

}  // namespace qiming::knowledge
