#include "remote/query_service.h"

#include <QNetworkProxy>

#include "remote/query_url.h"
#include "remote/reply_rows.h"
#include "remote/scrambler.h"
#include "remote/server_time.h"
#include "remote/statements.h"
#include "remote/time_prefix.h"

namespace qiming::remote {

namespace {

constexpr std::string_view kSelectAction = "2";
constexpr std::string_view kServerTimeAction = "3";

bool IsFailedTimeReply(const std::string& reply) {
    return reply.empty() || QByteArray::fromStdString(reply).trimmed() == "-1";
}

}  // namespace

QueryService::QueryService(QObject* parent) : QObject(parent) {
    // The service is always reached directly, never through a proxy of the environment.
    network_.setProxy(QNetworkProxy::NoProxy);
}

void QueryService::SetQueryKeyList(std::string_view keyList) { keyList_ = keyList; }

void QueryService::ConnectQueryService(std::string_view base, std::string_view script, QObject* context,
                                       std::function<void(bool)> done) {
    url_ = QueryServiceUrl(base, script);
    AskServerTime(context, [this, context, done = std::move(done)](std::string reply) {
        if (IsFailedTimeReply(reply)) {
            done(false);
            return;
        }
        SetClockFromServer(context, done);
    });
}

void QueryService::SetClockFromServer(QObject* context, std::function<void(bool)> done) {
    AskServerTime(context, [this, done = std::move(done)](std::string reply) {
        const auto moment = ParseServerTime(reply);
        clock_.Set(moment ? moment->time() : QTime(0, 0, 0));
        done(true);
    });
}

void QueryService::RunSelect(std::string_view table, std::string_view fields, std::string_view condition,
                             QObject* context, TextHandler done) {
    RunQuery(SelectStatement(table, fields, condition), context, std::move(done));
}

void QueryService::QueryFirstValue(std::string_view table, std::string_view fields, std::string_view condition,
                                   std::string_view separator, QObject* context, TextHandler done) {
    RunSelect(table, fields, condition, context,
              [separator = std::string(separator), done = std::move(done)](std::string reply) {
                  done(FirstReplyValue(reply, separator));
              });
}

void QueryService::RunQuery(std::string_view statement, QObject* context, TextHandler done) {
    const std::string body = "AC=" + ScrambleText(kSelectAction, keyList_) +
                             "&SQL=" + ScrambleText(TimePrefix() + std::string(statement), keyList_);
    Post(body, context, std::move(done));
}

void QueryService::AskServerTime(QObject* context, TextHandler done) {
    Post("AC=" + ScrambleText(kServerTimeAction, keyList_), context, std::move(done));
}

std::string QueryService::TimePrefix() const { return TimePrefixOf(clock_.TimeOfDay()); }

void QueryService::Post(const std::string& body, QObject* context, TextHandler done) {
    PostForm(network_, url_, QByteArray::fromStdString(body), limits_, context,
             [done = std::move(done)](QByteArray reply) { done(reply.toStdString()); });
}

}  // namespace qiming::remote
