#pragma once
// Where the poetry page's browse steps get their replies: the select statements of the
// query service, answered asynchronously on the context's thread (the empty text when the
// service gives none). An interface, so that tests can see the exact statements sent.
#include <QObject>

#include <string_view>

#include "remote/query_service.h"

namespace qiming::ui {

class PoemSource {
public:
    virtual ~PoemSource() = default;
    virtual void RunSelect(std::string_view table, std::string_view fields, std::string_view condition,
                           QObject* context, remote::TextHandler done) = 0;
    // The first value of the reply ("々☆" separates the values).
    virtual void QueryFirstValue(std::string_view table, std::string_view fields, std::string_view condition,
                                 QObject* context, remote::TextHandler done) = 0;
};

// The program's query-service client.
class QueryServicePoemSource final : public PoemSource {
public:
    explicit QueryServicePoemSource(remote::QueryService& service) : service_(service) {}
    void RunSelect(std::string_view table, std::string_view fields, std::string_view condition, QObject* context,
                   remote::TextHandler done) override {
        service_.RunSelect(table, fields, condition, context, std::move(done));
    }
    void QueryFirstValue(std::string_view table, std::string_view fields, std::string_view condition,
                         QObject* context, remote::TextHandler done) override {
        service_.QueryFirstValue(table, fields, condition, {}, context, std::move(done));
    }

private:
    remote::QueryService& service_;
};

}  // namespace qiming::ui
