#pragma once
// The client of the remote query service. Every request is asynchronous: the handler runs
// on the context's thread when the reply arrives, or with the empty text when the service
// does not answer within the time limit. Texts are GBK.
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "remote/poem_catalog.h"
#include "remote/service_clock.h"
#include "remote/transport.h"

namespace qiming::remote {

using TextHandler = std::function<void(std::string)>;

class QueryService : public QObject, public SelectRunner {
    Q_OBJECT
public:
    explicit QueryService(QObject* parent = nullptr);

    void SetQueryKeyList(std::string_view keyList);
    // The time limit of each request, from the send to the reply's last byte (90 s unless
    // changed).
    void SetTimeLimit(std::chrono::milliseconds limit) { limits_.timeLimit = limit; }
    // The largest reply taken (16 MiB unless changed); a larger one gives the empty text.
    void SetReplyCap(std::size_t bytes) { limits_.maxBytes = bytes; }

    // Stores the service's address, asks for the server time and, when it answers, sets and
    // starts the service clock. `done` gets false when the service gave no usable answer.
    void ConnectQueryService(std::string_view base, std::string_view script, QObject* context,
                             std::function<void(bool)> done);

    // The raw reply to "select FIELDS from TABLE [where CONDITION]", or std::nullopt when the
    // service cannot be reached or refuses the statement's time prefix twice. A refused
    // time prefix (the service's clock and ours drifted apart: the machine slept, the
    // program was stopped, the system time was set) sets the clock from the service again
    // and sends the statement once more.
    void Select(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                SelectHandler done) override;
    // As Select, with the empty text for a failure.
    void RunSelect(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                   TextHandler done);
    // The first value of that reply, cut at `separator` ("々☆" when empty), or the empty text.
    void QueryFirstValue(std::string_view table, std::string_view fields, std::string_view condition,
                         std::string_view separator, QObject* context, TextHandler done);
    // Sends one statement (action 2) behind the time prefix, as Select does; the empty text
    // for a failure.
    void RunQuery(std::string_view statement, QObject* context, TextHandler done);
    // Asks for the server's date and time (action 3).
    void AskServerTime(QObject* context, TextHandler done);

    // The time prefix of the next statement.
    std::string TimePrefix() const;
    const ServiceClock& Clock() const { return clock_; }
    ServiceClock& Clock() { return clock_; }
    const QUrl& Url() const { return url_; }
    // Requests sent whose handler has not run yet (or was skipped); none left means no
    // handler can run later.
    int RequestsInFlight() const;

private:
    void Post(const std::string& body, QObject* context, SelectHandler done);
    void PostStatement(const std::string& statement, QObject* context, SelectHandler done);
    void SendStatement(const std::string& statement, QObject* context, SelectHandler done);
    void SetClockFromServer(QObject* context, std::function<void(bool)> done);

    QNetworkAccessManager network_;
    ServiceClock clock_;
    std::string keyList_;  // from deploy.ini, set before the first request
    QUrl url_;
    ReplyLimits limits_;
};

}  // namespace qiming::remote
