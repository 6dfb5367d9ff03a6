#include "queryd/request_handler.h"

#include <cstdlib>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"
#include "remote/reply_rows.h"
#include "remote/scrambler.h"
#include "remote/server_time.h"
#include "remote/time_prefix.h"

namespace qiming::queryd {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

ReplyCache::Reply Shared(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

RequestOutcome Refuse(std::string reason) {
    static const ReplyCache::Reply nothing = Shared({});
    return {nothing, "refused: " + std::move(reason)};
}

// The reply for the selected values: each preceded by the row marker, converted to GBK
// as one text.
std::string ReplyOf(const std::vector<QString>& values) {
    const QString marker = QString::fromUtf8(remote::kRowMarkerUtf8.data(), qsizetype(remote::kRowMarkerUtf8.size()));
    QString reply;
    for (const auto& value : values)
        reply += marker + value;
    return qtgbk::ToGbk(reply);
}

// The cache key of a query: every field, so that two queries share a key only when they
// select the same rows.
std::string CacheKeyOf(const PoemQuery& query) {
    return std::to_string(static_cast<int>(query.shape)) + '|' + std::to_string(query.dynasty) + '|' +
           std::to_string(query.poetId) + '|' + std::to_string(query.number) + '|' + query.text.toStdString();
}

}  // namespace

bool IsWithinTolerance(const QTime& a, const QTime& b, std::chrono::seconds tolerance) {
    const int apart = std::abs(a.secsTo(b));
    return std::min(apart, kSecondsPerDay - apart) <= tolerance.count();
}

RequestHandler::RequestHandler(const PoemDatabase& database, std::string keyList, Clock now, std::size_t cacheBytes)
    : database_(database), keyList_(std::move(keyList)), now_(std::move(now)), cache_(cacheBytes) {}

RequestOutcome RequestHandler::Handle(std::string_view scrambledAction, std::string_view scrambledSql) const {
    const auto action = remote::UnscrambleText(scrambledAction, keyList_);
    if (!action)
        return Refuse("bad scrambling of AC");
    if (*action == "3")
        return {Shared(remote::FormatServerTime(now_())), "server time"};
    if (*action == "2")
        return AnswerStatement(scrambledSql);
    return Refuse("unknown action");
}

RequestOutcome RequestHandler::AnswerStatement(std::string_view scrambledSql) const {
    const auto text = remote::UnscrambleText(scrambledSql, keyList_);
    if (!text || text->empty())
        return Refuse("bad scrambling of SQL");
    const auto prefixed = remote::SplitTimePrefix(*text);
    if (!prefixed)
        return Refuse("no time prefix");
    if (!IsWithinTolerance(prefixed->timeOfDay, now_().time()))
        return {Shared(std::string(kStaleStampReply)), "refused: time prefix out of range"};
    const auto query = MatchStatement(prefixed->statement);
    if (!query)
        return Refuse("statement not accepted");
    return AnswerQuery(*query);
}

RequestOutcome RequestHandler::AnswerQuery(const PoemQuery& query) const {
    const std::string key = CacheKeyOf(query);
    if (ReplyCache::Reply cached = cache_.Find(key))
        return {std::move(cached), std::string(ShapeName(query.shape)) + " cached"};
    const std::vector<QString> values = database_.Select(query);
    ReplyCache::Reply reply = Shared(ReplyOf(values));
    // An empty row list may come from a database error: such a reply is not kept.
    if (!values.empty())
        cache_.Store(key, reply);
    return {std::move(reply), std::string(ShapeName(query.shape)) + " rows=" + std::to_string(values.size())};
}

}  // namespace qiming::queryd
