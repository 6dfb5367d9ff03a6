#pragma once
// The transport of the query protocol: one form POST with the request lines the service
// expects. Asynchronous: `done` runs once, on the context's thread, with the response body,
// or with std::nullopt on any failure or when the time limit passes (a late reply is
// dropped). When `context` is destroyed first, `done` never runs.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace qiming::remote {

using BodyHandler = std::function<void(std::optional<QByteArray>)>;

inline constexpr std::chrono::milliseconds kDefaultQueryTimeLimit{90'000};

void PostForm(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body,
              std::chrono::milliseconds timeLimit, QObject* context, BodyHandler done);

}  // namespace qiming::remote
