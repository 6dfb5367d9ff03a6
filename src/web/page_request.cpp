#include "web/page_request.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "core/text_cut.h"
#include "web/request_headers.h"
#include "web/url.h"

namespace qiming::web {

namespace {

constexpr qint64 kReadAheadBytes = 256 * 1024;

QByteArray ToBytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// "host:port" of a proxy text; port 80 when it names none.
QNetworkProxy HttpProxyOf(const std::string& proxy) {
    const std::size_t colon = proxy.rfind(':');
    const std::string host = proxy.substr(0, colon);
    const int port = colon == std::string::npos ? 80 : std::atoi(proxy.c_str() + colon + 1);
    return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(host), static_cast<quint16>(port));
}

// Where the request really goes: TLS on port 443 when the address holds "https://"
// anywhere, else plain HTTP on the address's port.
QUrl TargetUrl(const std::string& url) {
    const bool secure = IsSecureUrl(url);
    const int port = ConnectionPort(url);
    const bool defaultPort = port == (secure ? 443 : 80);
    const std::string target = std::string(secure ? "https://" : "http://") + UrlHost(url) +
                               (defaultPort ? std::string() : ":" + std::to_string(port)) + UrlPath(url);
    return QUrl::fromEncoded(ToBytes(target), QUrl::TolerantMode);
}

}  // namespace

PageRequest::PageRequest(PageClient& client, std::string url, PageOptions options, QObject* context,
                         PageClient::Continuation then)
    : QObject(&client),
      cookies_(client.cookies()),
      url_(std::move(url)),
      options_(std::move(options)),
      context_(context),
      hasContext_(context != nullptr),
      then_(std::move(then)) {
    timeLimit_.setSingleShot(true);
    connect(&timeLimit_, &QTimer::timeout, this, [this] { Finish(true); });
}

void PageRequest::Run() {
    if (url_.empty()) {
        QMetaObject::invokeMethod(
            this, [this] { Finish(false); }, Qt::QueuedConnection);
        return;
    }
    const bool secure = IsSecureUrl(url_);
    network_.setProxy(options_.proxy.empty() || secure ? QNetworkProxy(QNetworkProxy::NoProxy)
                                                       : HttpProxyOf(options_.proxy));
    timeLimit_.start(options_.timeLimit);
    Send(BuildRequest());
}

QNetworkRequest PageRequest::BuildRequest() const {
    const bool secure = IsSecureUrl(url_);
    QNetworkRequest request(TargetUrl(url_));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Secure connections keep the usual behaviour: redirects followed, stored cookies sent.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, secure || options_.followRedirects
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("User-Agent", ToBytes(UserAgentOf(options_.headers)));
    const std::string headers = CompleteRequestHeaders(
        options_.headers, {.url = url_, .post = options_.usePost, .body = options_.body, .cookies = options_.cookies});
    for (const auto& [name, value] : SplitHeaderLines(headers))
        request.setRawHeader(ToBytes(name), ToBytes(value));
    if (secure || core::TrimBlanks(options_.cookies).empty())
        AddStoredCookies(request);
    return request;
}

void PageRequest::AddStoredCookies(QNetworkRequest& request) const {
    const std::string stored = cookies_.CookieTextFor(UrlHost(url_));
    if (stored.empty())
        return;
    const QByteArray given = request.rawHeader("Cookie");
    request.setRawHeader("Cookie", given.isEmpty() ? ToBytes(stored) : given + "; " + ToBytes(stored));
}

void PageRequest::Send(const QNetworkRequest& request) {
    reply_ = options_.usePost ? network_.post(request, ToBytes(options_.body)) : network_.get(request);
    // Qt reads ahead of the handler only this far, so a fast large reply cannot pile up
    // in memory before the cap is checked.
    reply_->setReadBufferSize(kReadAheadBytes);
    connect(reply_, &QNetworkReply::readyRead, this, &PageRequest::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, [this] { Finish(false); });
}

void PageRequest::OnReadyRead() {
    // One byte past the cap is enough to know the body is over it.
    const qint64 room = static_cast<qint64>(options_.maxBodyBytes) + 1 - body_.size();
    body_ += reply_->read(std::max<qint64>(room, 0));
    if (static_cast<std::size_t>(body_.size()) > options_.maxBodyBytes) {
        body_.truncate(static_cast<qsizetype>(options_.maxBodyBytes));
        Finish(false);
    }
}

void PageRequest::Finish(bool timedOut) {
    if (finished_)
        return;
    finished_ = true;
    timeLimit_.stop();
    std::string failure;
    if (reply_) {
        disconnect(reply_, nullptr, this, nullptr);
        if (!timedOut && reply_->isFinished())
            OnReadyRead();
        if (!timedOut && reply_->isFinished() && reply_->error() != QNetworkReply::NoError)
            failure = reply_->errorString().toStdString();
        reply_->abort();
        reply_->deleteLater();
    }
    PageResult result;
    if (timedOut) {
        result.body = TimeoutPageText();
        result.timedOut = true;
    } else {
        result = ReadResult();
        result.failure = std::move(failure);
    }
    if (!hasContext_ || context_)
        then_(result);
    deleteLater();
}

PageResult PageRequest::ReadResult() const {
    PageResult result;
    std::string_view raw(body_.constData(), static_cast<std::size_t>(body_.size()));
    result.body = DecodePage(raw.substr(0, options_.maxBodyBytes), options_.decoding);
    result.responseHeaders = ResponseHeaderBlock();
    const SetCookieLines setCookies = ParseSetCookieLines(result.responseHeaders);
    result.responseCookies = setCookies.cookieText;
    const std::string host = UrlHost(url_);
    for (const auto& [name, data] : setCookies.cookies)
        cookies_.Store(host, name, data);
    return result;
}

std::string PageRequest::ResponseHeaderBlock() const {
    if (!reply_)
        return {};
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return {};
    QByteArray block = "HTTP/1.1 " + QByteArray::number(status.toInt()) + " " +
                       reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray() + "\r\n";
    for (const auto& [name, value] : reply_->rawHeaderPairs()) {
        // Several Set-Cookie headers arrive joined by line feeds: one line each again.
        for (const QByteArray& part : value.split('\n'))
            block += name + ": " + part + "\r\n";
    }
    block += "\r\n";
    return block.toStdString();
}

}  // namespace qiming::web
