#pragma once
// One request of the query protocol: the scrambled form fields AC and SQL in, the reply
// body (GBK) out. Action 3 answers the server time; action 2 answers a whitelisted
// statement behind a fresh time prefix. A statement whose time prefix is too far from the
// server's clock gets kStaleStampReply, so that the client can set its clock again and
// repeat it; everything else refused gets the empty reply.
#include <QDateTime>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "queryd/poem_database.h"
#include "queryd/reply_cache.h"

namespace qiming::queryd {

// How far the time prefix of a statement may be from the server's clock.
inline constexpr std::chrono::seconds kTimePrefixTolerance{600};

// The reply to a statement refused for its time prefix: the protocol's failure text.
inline constexpr std::string_view kStaleStampReply = "-1";

struct RequestOutcome {
    ReplyCache::Reply reply;  // GBK, never null (the empty text when refused); shared with the reply cache
    std::string note;         // what was done or why it was refused, for the log

    const std::string& Text() const { return *reply; }
};

class RequestHandler {
public:
    using Clock = std::function<QDateTime()>;

    // Replies of answered statements are kept in a cache of at most `cacheBytes`.
    RequestHandler(
        const PoemDatabase& database, std::string keyList, Clock now = [] { return QDateTime::currentDateTime(); },
        std::size_t cacheBytes = kDefaultReplyCacheBytes);

    const ReplyCache& Cache() const { return cache_; }

    // `sql` is absent for action 3.
    RequestOutcome Handle(std::string_view scrambledAction, std::string_view scrambledSql) const;

private:
    RequestOutcome AnswerStatement(std::string_view scrambledSql) const;
    RequestOutcome AnswerQuery(const PoemQuery& query) const;

    const PoemDatabase& database_;
    std::string keyList_;
    Clock now_;
    mutable ReplyCache cache_;
};

// Whether two times of day are at most `tolerance` apart, counting across midnight.
bool IsWithinTolerance(const QTime& a, const QTime& b, std::chrono::seconds tolerance = kTimePrefixTolerance);

}  // namespace qiming::queryd
