#include "queryd/request_handler.h"

#include <cstdlib>

#include "core/text.h"
#include "remote/reply_rows.h"
#include "remote/scrambler.h"
#include "remote/server_time.h"
#include "remote/time_prefix.h"

namespace qiming::queryd {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

RequestOutcome Refuse(std::string reason) { return {{}, "refused: " + std::move(reason)}; }

// The reply for the selected values: each preceded by the row marker, converted to GBK
// as one text.
std::string ReplyOf(const std::vector<QString>& values) {
    const QString marker = QString::fromUtf8(remote::kRowMarkerUtf8.data(), qsizetype(remote::kRowMarkerUtf8.size()));
    QString reply;
    for (const auto& value : values)
        reply += marker + value;
    return core::Utf8ToGbk(reply.toStdString());
}

}  // namespace

bool IsWithinTolerance(const QTime& a, const QTime& b, std::chrono::seconds tolerance) {
    const int apart = std::abs(a.secsTo(b));
    return std::min(apart, kSecondsPerDay - apart) <= tolerance.count();
}

RequestHandler::RequestHandler(const PoemDatabase& database, std::string keyList, Clock now)
    : database_(database), keyList_(std::move(keyList)), now_(std::move(now)) {}

RequestOutcome RequestHandler::Handle(std::string_view scrambledAction, std::string_view scrambledSql) const {
    const auto action = remote::UnscrambleText(scrambledAction, keyList_);
    if (!action)
        return Refuse("bad scrambling of AC");
    if (*action == "3")
        return {remote::FormatServerTime(now_()), "server time"};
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
        return {std::string(kStaleStampReply), "refused: time prefix out of range"};
    const auto query = MatchStatement(prefixed->statement);
    if (!query)
        return Refuse("statement not accepted");
    const std::vector<QString> values = database_.Select(*query);
    return {ReplyOf(values), std::string(ShapeName(query->shape)) + " rows=" + std::to_string(values.size())};
}

}  // namespace qiming::queryd
