#include "remote/query_service.h"

#include <QNetworkProxy>
#include <QNetworkReply>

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

// The protocol's failure text: a failed server time, or a statement refused for its time
// prefix.
bool IsFailureText(const std::string& reply) { return QByteArray::fromStdString(reply).trimmed() == "-1"; }

bool IsFailedTimeReply(const std::optional<std::string>& reply) {
    return !reply || reply->empty() || IsFailureText(*reply);
}

SelectHandler EmptyOnFailure(TextHandler done) {
    return [done = std::move(done)](std::optional<std::string> reply) { done(reply.value_or(std::string{})); };
}

}  // namespace

int QueryService::RequestsInFlight() const {
    return static_cast<int>(network_.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size());
}

QueryService::QueryService(QObject* parent) : QObject(parent) {
    // The service is always reached directly, never through a proxy of the environment.
    network_.setProxy(QNetworkProxy::NoProxy);
}

void QueryService::SetQueryKeyList(std::string_view keyList) { keyList_ = keyList; }

void QueryService::ConnectQueryService(std::string_view base, std::string_view script, QObject* context,
                                       std::function<void(bool)> done) {
    url_ = QueryServiceUrl(base, script);
    Post("AC=" + ScrambleText(kServerTimeAction, keyList_), context,
         [this, context, done = std::move(done)](std::optional<std::string> reply) {
             if (IsFailedTimeReply(reply)) {
                 done(false);
                 return;
             }
             SetClockFromServer(context, done);
         });
}

void QueryService::SetClockFromServer(QObject* context, std::function<void(bool)> done) {
    Post("AC=" + ScrambleText(kServerTimeAction, keyList_), context,
         [this, done = std::move(done)](std::optional<std::string> reply) {
             if (IsFailedTimeReply(reply)) {
                 done(false);
                 return;
             }
             const auto moment = ParseServerTime(*reply);
             clock_.Set(moment ? moment->time() : QTime(0, 0, 0));
             done(true);
         });
}

void QueryService::Select(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                          SelectHandler done) {
    SendStatement(SelectStatement(table, fields, condition), context, std::move(done));
}

void QueryService::RunSelect(std::string_view table, std::string_view fields, std::string_view condition,
                             QObject* context, TextHandler done) {
    SendStatement(SelectStatement(table, fields, condition), context, EmptyOnFailure(std::move(done)));
}

void QueryService::QueryFirstValue(std::string_view table, std::string_view fields, std::string_view condition,
                                   std::string_view separator, QObject* context, TextHandler done) {
    RunSelect(table, fields, condition, context,
              [separator = std::string(separator), done = std::move(done)](std::string reply) {
                  done(FirstReplyValue(reply, separator));
              });
}

void QueryService::RunQuery(std::string_view statement, QObject* context, TextHandler done) {
    SendStatement(std::string(statement), context, EmptyOnFailure(std::move(done)));
}

void QueryService::SendStatement(const std::string& statement, QObject* context, SelectHandler done) {
    PostStatement(statement, context,
                  [this, statement, context, done = std::move(done)](std::optional<std::string> reply) {
                      if (!reply || !IsFailureText(*reply)) {
                          done(std::move(reply));
                          return;
                      }
                      SetClockFromServer(context, [this, statement, context, done](bool clockSet) {
                          if (!clockSet) {
                              done(std::nullopt);
                              return;
                          }
                          PostStatement(statement, context, [done](std::optional<std::string> again) {
                              if (again && IsFailureText(*again))
                                  done(std::nullopt);
                              else
                                  done(std::move(again));
                          });
                      });
                  });
}

void QueryService::PostStatement(const std::string& statement, QObject* context, SelectHandler done) {
    Post("AC=" + ScrambleText(kSelectAction, keyList_) + "&SQL=" + ScrambleText(TimePrefix() + statement, keyList_),
         context, std::move(done));
}

void QueryService::AskServerTime(QObject* context, TextHandler done) {
    Post("AC=" + ScrambleText(kServerTimeAction, keyList_), context, EmptyOnFailure(std::move(done)));
}

std::string QueryService::TimePrefix() const { return TimePrefixOf(clock_.TimeOfDay()); }

void QueryService::Post(const std::string& body, QObject* context, SelectHandler done) {
    PostForm(network_, url_, QByteArray::fromStdString(body), limits_, context,
             [done = std::move(done)](std::optional<QByteArray> reply) {
                 if (reply)
                     done(reply->toStdString());
                 else
                     done(std::nullopt);
             });
}

}  // namespace qiming::remote
