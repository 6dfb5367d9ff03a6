#pragma once
// The page client the online tools share: one asynchronous HTTP request per call, with a
// time limit, a cap on the body size and cookies kept per host.
#include <QObject>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "web/cookie_store.h"
#include "web/page_decoding.h"

namespace qiming::web {

inline constexpr std::size_t kMaxPageBodyBytes = std::size_t{32} * 1024 * 1024;
inline constexpr std::chrono::milliseconds kDefaultPageTimeLimit{60000};

struct PageOptions {
    bool usePost = false;
    std::string proxy;    // "host:port" of an HTTP proxy for plain connections; empty: direct
    std::string headers;  // extra request header lines, each ending in CR LF
    std::string body;     // sent with a POST
    std::string cookies;  // "name=value; name2=value2"; when given, stored cookies are not added
    std::chrono::milliseconds timeLimit = kDefaultPageTimeLimit;
    PageDecoding decoding = PageDecoding::Raw;
    bool followRedirects = true;
    std::size_t maxBodyBytes = kMaxPageBodyBytes;  // reading stops and the request ends beyond it
};

struct PageResult {
    std::string body;             // decoded per the options; the timeout text after the limit
    std::string responseHeaders;  // the response's status line and header lines, CR LF separated
    std::string responseCookies;  // each "name=value" a response set, followed by ";"
    bool timedOut = false;
    std::string failure;  // why no page came (the system's words, UTF-8); empty when one came
};

// GBK text handed back as the body when the time limit passes.
const std::string& TimeoutPageText();

class PageClient : public QObject {
    Q_OBJECT
public:
    using Continuation = std::function<void(const PageResult&)>;

    explicit PageClient(QObject* parent = nullptr);

    // Sends one request and returns at once. `then` runs later on this object's thread with
    // the result, unless `context` (when given) has been destroyed by then. An address of
    // blanks makes no request and gives an empty body. A reply after the time limit is
    // dropped.
    void FetchPage(std::string_view url, PageOptions options, QObject* context, Continuation then);

    HostCookieStore& cookies() { return cookies_; }
    // Requests whose continuation has not run yet (or was skipped); none left means no
    // continuation can run later.
    int RequestsInFlight() const;

private:
    HostCookieStore cookies_;
};

}  // namespace qiming::web
