#pragma once
// The transport of the query protocol: one form POST with the request lines the service
// expects. Asynchronous: `done` runs once, on the context's thread, with the response body,
// or with std::nullopt on any failure, when the reply grows past its cap, or when the
// time limit passes (counted from the send to the last byte, however the bytes trickle in;
// a late reply is dropped). When `context` is destroyed first, `done` never runs.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace qiming::remote {

using BodyHandler = std::function<void(std::optional<QByteArray>)>;

inline constexpr std::chrono::milliseconds kDefaultQueryTimeLimit{90'000};
// The largest reply taken: far above the largest statement's (the poets of 宋, ~100 KB).
inline constexpr std::size_t kMaxQueryReplyBytes = std::size_t{16} * 1024 * 1024;

struct ReplyLimits {
    std::chrono::milliseconds timeLimit = kDefaultQueryTimeLimit;
    std::size_t maxBytes = kMaxQueryReplyBytes;
};

void PostForm(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body, ReplyLimits limits,
              QObject* context, BodyHandler done);

}  // namespace qiming::remote
