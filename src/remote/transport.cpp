#include "remote/transport.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace qiming::remote {

namespace {

constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
constexpr char kAccept[] =
    "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";
// Qt reads ahead of the handler only this far, so the cap bounds the memory held.
constexpr qint64 kReadAheadBytes = 256 * 1024;

QNetworkRequest FormRequest(const QUrl& url, qsizetype bodyLength) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    request.setRawHeader("Accept", kAccept);
    request.setRawHeader("Referer", url.toEncoded());
    request.setRawHeader("Accept-Language", "zh-cn");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, bodyLength);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

// One reply being read: its bytes so far, ended once by the finish, the cap or the clock.
struct PendingReply {
    QByteArray body;
    bool ended = false;
    QPointer<QObject> context;
    BodyHandler done;
};

}  // namespace

void PostForm(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body, ReplyLimits limits,
              QObject* context, BodyHandler done) {
    QNetworkReply* reply = network.post(FormRequest(url, body.size()), body);
    reply->setReadBufferSize(kReadAheadBytes);
    auto pending = std::make_shared<PendingReply>(PendingReply{{}, false, context, std::move(done)});
    const auto end = [reply, pending](bool ok) {
        if (pending->ended)
            return;
        pending->ended = true;
        reply->abort();  // emits finished when still running; `ended` makes that a no-op
        reply->deleteLater();
        if (pending->context)
            pending->done(ok ? std::optional(pending->body) : std::nullopt);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, pending, end, maxBytes = limits.maxBytes] {
        const qint64 room = static_cast<qint64>(maxBytes) + 1 - pending->body.size();
        pending->body += reply->read(std::max<qint64>(room, 0));
        if (static_cast<std::size_t>(pending->body.size()) > maxBytes)
            end(false);
    });
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [end] { end(false); });
    deadline->start(limits.timeLimit);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, pending, end, maxBytes = limits.maxBytes] {
        if (pending->ended)
            return;
        pending->body += reply->read(static_cast<qint64>(maxBytes) + 1 - pending->body.size());
        end(reply->error() == QNetworkReply::NoError && static_cast<std::size_t>(pending->body.size()) <= maxBytes);
    });
}

}  // namespace qiming::remote
