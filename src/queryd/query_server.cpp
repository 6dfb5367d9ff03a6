#include "queryd/query_server.h"

#include <httplib.h>

#include <QDateTime>

#include <iostream>
#include <mutex>

#include "queryd/request_handler.h"
#include "remote/query_url.h"

namespace qiming::queryd {

namespace {

std::string ScriptPath() {
    return std::string(remote::kQueryServiceDirectory) + std::string(remote::kQueryScriptName);
}

void LogLine(const httplib::Request& request, const std::string& what) {
    static std::mutex logMutex;
    const std::string time = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    const std::lock_guard lock(logMutex);
    std::cerr << time << ' ' << request.remote_addr << ' ' << request.method << ' ' << request.path << ' ' << what
              << '\n';
}

}  // namespace

struct QueryServer::Impl {
    Impl(const PoemDatabase& database, ServerOptions serverOptions)
        : options(std::move(serverOptions)), handler(database, options.keyList) {}

    void Answer(const httplib::Request& request, httplib::Response& response) const {
        const RequestOutcome outcome =
            handler.Handle(request.get_param_value("AC"), request.get_param_value("SQL"));
        if (options.verbose)
            LogLine(request, outcome.note + " bytes=" + std::to_string(outcome.reply.size()));
        response.set_content(outcome.reply, "text/html; charset=GBK");
    }

    ServerOptions options;
    RequestHandler handler;
    httplib::Server server;
};

QueryServer::QueryServer(const PoemDatabase& database, ServerOptions options)
    : impl_(std::make_unique<Impl>(database, std::move(options))) {
    impl_->server.set_payload_max_length(kMaxRequestBody);
    // Replies are written as header and body; without this the second write waits for the
    // client's delayed acknowledgement.
    impl_->server.set_tcp_nodelay(true);
    if (impl_->options.verbose)
        impl_->server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            LogLine(request, "refused: status " + std::to_string(response.status));
        });
    impl_->server.Post(ScriptPath(), [impl = impl_.get()](const httplib::Request& request,
                                                          httplib::Response& response) {
        impl->Answer(request, response);
    });
}

QueryServer::~QueryServer() { Stop(); }

int QueryServer::Bind() {
    if (impl_->options.port == 0)
        return impl_->server.bind_to_any_port(impl_->options.listenAddress);
    return impl_->server.bind_to_port(impl_->options.listenAddress, impl_->options.port)
               ? impl_->options.port
               : -1;
}

bool QueryServer::Serve() { return impl_->server.listen_after_bind(); }

bool QueryServer::IsRunning() const { return impl_->server.is_running(); }

void QueryServer::Stop() { impl_->server.stop(); }

}  // namespace qiming::queryd
