#include "remote/transport.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace qiming::remote {

namespace {

constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
constexpr char kAccept[] =
    "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";

QNetworkRequest FormRequest(const QUrl& url, qsizetype bodyLength, std::chrono::milliseconds timeLimit) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    request.setRawHeader("Accept", kAccept);
    request.setRawHeader("Referer", url.toEncoded());
    request.setRawHeader("Accept-Language", "zh-cn");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, bodyLength);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(static_cast<int>(timeLimit.count()));
    return request;
}

}  // namespace

void PostForm(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body,
              std::chrono::milliseconds timeLimit, QObject* context, BodyHandler done) {
    QNetworkReply* reply = network.post(FormRequest(url, body.size(), timeLimit), body);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        done(reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt);
    });
}

}  // namespace qiming::remote
