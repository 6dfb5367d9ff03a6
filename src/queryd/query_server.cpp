#include "queryd/query_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <QDateTime>
#include <QString>
#include <QUrlQuery>

#include <array>
#include <atomic>
#include <csignal>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "queryd/request_handler.h"
#include "queryd/shared_text_body.h"
#include "remote/query_url.h"

namespace qiming::queryd {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Bytes read and dropped after a refused request before the connection closes, so that
// the client reads the refusal instead of a reset connection.
constexpr std::size_t kMaxDrainBytes = std::size_t{1024} * 1024;
constexpr std::chrono::milliseconds kAcceptRetryDelay{50};

std::string ScriptPath() { return std::string(remote::kQueryServiceDirectory) + std::string(remote::kQueryScriptName); }

struct FormFields {
    std::string action;
    std::string sql;
};

FormFields ReadForm(const std::string& body) {
    const QUrlQuery form(QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size())));
    return {form.queryItemValue(QStringLiteral("AC"), QUrl::FullyDecoded).toStdString(),
            form.queryItemValue(QStringLiteral("SQL"), QUrl::FullyDecoded).toStdString()};
}

void LogLine(const std::string& client, std::string_view method, std::string_view target, const std::string& what) {
    static std::mutex logMutex;
    const std::string time = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    const std::lock_guard lock(logMutex);
    std::cerr << time << ' ' << client << ' ' << method << ' ' << target << ' ' << what << '\n';
}

class Session;

// The connections being served: counted against the limit and reachable by Stop().
class Connections {
public:
    explicit Connections(std::size_t limit) : limit_(limit) {}

    // False when the limit is reached or the service stops; the session is then dropped.
    bool Add(const std::shared_ptr<Session>& session);
    void Remove(const Session* session) {
        const std::lock_guard lock(mutex_);
        live_.erase(session);
    }
    // Refuses new sessions and hands out the live ones.
    std::vector<std::shared_ptr<Session>> StopAll() {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        std::vector<std::shared_ptr<Session>> sessions;
        for (const auto& [key, weak] : live_)
            if (auto session = weak.lock())
                sessions.push_back(std::move(session));
        return sessions;
    }

private:
    const std::size_t limit_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::unordered_map<const Session*, std::weak_ptr<Session>> live_;
};

// What every session reads: the request handler, the options and the connection list.
struct ServiceContext {
    const RequestHandler& handler;
    const ServerOptions& options;
    Connections& connections;
};

// One connection: requests read one after the other (keep-alive), each within the
// request time, each answered before the next is read.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, const ServiceContext& context)
        : stream_(std::move(socket)),
          buffer_(context.options.limits.maxHeaderBytes + context.options.limits.maxBodyBytes),
          context_(context) {}
    ~Session() { context_.connections.Remove(this); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start() {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadRequest(); });
    }

    // Ends the connection for the service's stop: at once when no reply is being
    // written, else when it is written (within the grace period).
    void Shut() {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
            self->stopping_ = true;
            if (self->writing_)
                self->stream_.expires_after(self->Limits().stopGrace);
            else
                self->Close();
        });
    }

private:
    const ServerLimits& Limits() const { return context_.options.limits; }

    void ReadRequest() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(Limits().maxHeaderBytes));
        parser_->body_limit(Limits().maxBodyBytes);
        stream_.expires_after(Limits().requestTime);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (stopping_)
            return Close();
        if (ec == http::error::body_limit)
            return Refuse(http::status::payload_too_large, "body too large");
        if (ec == http::error::header_limit)
            return Refuse(http::status::request_header_fields_too_large, "header too large");
        if (ec && ec.category() == http::make_error_code(http::error::bad_target).category() &&
            ec != http::error::end_of_stream)
            return Refuse(http::status::bad_request, "malformed request: " + ec.message());
        if (ec)
            return Close();  // closed by the client, timed out, or reset
        Answer(parser_->get());
    }

    void Answer(const http::request<http::string_body>& request) {
        const std::string_view target = request.target();
        const std::string_view path = target.substr(0, target.find('?'));
        if (path != ScriptPath())
            return Reply(http::status::not_found, {}, request.keep_alive(), "no such path");
        if (request.method() != http::verb::post)
            return Reply(http::status::method_not_allowed, {}, request.keep_alive(), "not POST");
        const FormFields form = ReadForm(request.body());
        RequestOutcome outcome = context_.handler.Handle(form.action, form.sql);
        Reply(http::status::ok, std::move(outcome.reply), request.keep_alive(), outcome.note);
    }

    void Refuse(http::status status, const std::string& why) {
        refused_ = true;
        Reply(status, {}, false, "refused: " + why);
    }

    void Reply(http::status status, SharedTextBody::value_type body, bool keepAlive, const std::string& note) {
        if (context_.options.verbose)
            Log(note + " status=" + std::to_string(static_cast<int>(status)) +
                " bytes=" + std::to_string(SharedTextBody::size(body)));
        response_ = {};
        response_.version(11);
        response_.result(status);
        response_.set(http::field::content_type, "text/html; charset=GBK");
        response_.keep_alive(keepAlive && !stopping_);
        response_.body() = std::move(body);
        response_.prepare_payload();
        writing_ = true;
        stream_.expires_after(stopping_ ? Limits().stopGrace : Limits().writeTime);
        http::async_write(stream_, response_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnWrite(ec); });
    }

    void OnWrite(beast::error_code ec) {
        writing_ = false;
        if (ec || stopping_)
            return Close();
        if (refused_)
            return DrainThenClose();
        if (!response_.keep_alive())
            return Close();
        ReadRequest();
    }

    // After a refusal: no more replies; what the client still sends is read and dropped
    // (a bounded amount, for a short time) so that it sees the refusal.
    void DrainThenClose() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(Limits().stopGrace);
        DrainSome();
    }

    void DrainSome() {
        stream_.async_read_some(asio::buffer(drain_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->drained_ += n;
            if (ec || self->stopping_ || self->drained_ > kMaxDrainBytes)
                return self->Close();
            self->DrainSome();
        });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    void Log(const std::string& what) {
        beast::error_code ec;
        const tcp::endpoint peer = stream_.socket().remote_endpoint(ec);
        const std::string client = ec ? std::string("-") : peer.address().to_string();
        const auto& request = parser_->get();
        LogLine(client, request.method_string(), request.target(), what);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<SharedTextBody> response_;
    std::array<char, 4096> drain_{};
    std::size_t drained_ = 0;
    const ServiceContext& context_;
    bool writing_ = false;
    bool stopping_ = false;
    bool refused_ = false;
};

bool Connections::Add(const std::shared_ptr<Session>& session) {
    const std::lock_guard lock(mutex_);
    if (stopping_ || live_.size() >= limit_)
        return false;
    live_.emplace(session.get(), session);
    return true;
}

}  // namespace

struct QueryServer::Impl {
    Impl(const PoemDatabase& database, ServerOptions serverOptions)
        : options(std::move(serverOptions)),
          handler(
              database, options.keyList, [] { return QDateTime::currentDateTime(); }, options.cacheBytes),
          connections(options.limits.maxConnections),
          context{handler, options, connections},
          control(asio::make_strand(io)),
          acceptor(control),
          acceptRetry(control),
          stopSignals(control) {}

    void Accept() {
        if (stopped || !acceptor.is_open())
            return;
        acceptor.async_accept(asio::make_strand(io),
                              [this](beast::error_code ec, tcp::socket socket) { OnAccept(ec, std::move(socket)); });
    }

    void OnAccept(beast::error_code ec, tcp::socket socket) {
        if (stopped || ec == asio::error::operation_aborted)
            return;
        if (ec) {  // e.g. out of file descriptors: try again shortly instead of spinning
            acceptRetry.expires_after(kAcceptRetryDelay);
            acceptRetry.async_wait([this](beast::error_code waitError) {
                if (!waitError)
                    Accept();
            });
            return;
        }
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto session = std::make_shared<Session>(std::move(socket), context);
        if (connections.Add(session))
            session->Start();
        Accept();
    }

    void Stop() {
        asio::post(control, [this] {
            stopped = true;
            beast::error_code ignored;
            acceptor.close(ignored);
            acceptRetry.cancel();
            stopSignals.cancel(ignored);
        });
        for (const auto& session : connections.StopAll())
            session->Shut();
    }

    ServerOptions options;
    RequestHandler handler;
    Connections connections;
    ServiceContext context;
    asio::io_context io;
    asio::strand<asio::io_context::executor_type> control;  // acceptor, retry timer, stop signals
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    asio::signal_set stopSignals;
    bool stopped = false;  // touched on `control` only
};

QueryServer::QueryServer(const PoemDatabase& database, ServerOptions options)
    : impl_(std::make_unique<Impl>(database, std::move(options))) {}

QueryServer::~QueryServer() { Stop(); }

int QueryServer::Bind() {
    beast::error_code ec;
    const asio::ip::address address = asio::ip::make_address(impl_->options.listenAddress, ec);
    if (ec)
        return -1;
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(impl_->options.port));
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (!ec)
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        beast::error_code ignored;
        acceptor.close(ignored);
        return -1;
    }
    return acceptor.local_endpoint().port();
}

bool QueryServer::Serve() {
    if (!impl_->acceptor.is_open())
        return false;
    asio::post(impl_->control, [impl = impl_.get()] { impl->Accept(); });
    const int threads = impl_->options.threads > 0 ? impl_->options.threads
                                                   : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back([impl = impl_.get()] { impl->io.run(); });
    impl_->io.run();
    for (auto& helper : helpers)
        helper.join();
    return true;
}

void QueryServer::Stop() { impl_->Stop(); }

void QueryServer::StopOnSignals() {
    impl_->stopSignals.add(SIGINT);
    impl_->stopSignals.add(SIGTERM);
    impl_->stopSignals.async_wait([impl = impl_.get()](beast::error_code ec, int) {
        if (!ec)
            impl->Stop();
    });
}

std::size_t QueryServer::CacheBytes() const { return impl_->handler.Cache().Bytes(); }

}  // namespace qiming::queryd
