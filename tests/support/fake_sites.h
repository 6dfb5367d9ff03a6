#pragma once
// Stand-ins for the outside web sites of the online tools, served on 127.0.0.1 with a
// port chosen by the system. Every request is recorded as it arrived. The tool paths
// answer pages holding the markers each tool cuts at (GBK); other paths serve the page
// client's test cases: a slow page, a redirect, cookies, a UTF-8 and a Big5 page, a
// large page; anything else echoes the request body.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qiming::loopback {
class LoopbackServer;
}  // namespace qiming::loopback

namespace qiming::testing {

struct RecordedRequest {
    std::string method;
    std::string target;   // as sent, query included
    std::string version;  // e.g. "HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // the bytes as received

    // Value of the first header of that name (letter case ignored); "" when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

class FakeSites {
public:
    FakeSites();
    ~FakeSites();
    FakeSites(const FakeSites&) = delete;
    FakeSites& operator=(const FakeSites&) = delete;

    int port() const;
    // "127.0.0.1:<port>", usable as the host of every site.
    std::string host() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path) const;

    std::vector<RecordedRequest> Requests() const;
    // The requests whose target begins with `path`.
    std::vector<RecordedRequest> RequestsTo(std::string_view path) const;

    // Replaces the page answered at a tool path (any method).
    void SetPage(const std::string& path, std::string page);
    // Every tool path answers a page without any of the tools' markers.
    void UseUnmarkedPages();

    // How long /slow holds its answer back (30 s unless set; released when the sites stop).
    // /trickle sends four bytes every 20 ms and never ends.
    void SetSlowPageDelay(std::chrono::milliseconds delay);

    // Tool paths and the pages they answer by default.
    static const std::vector<std::string>& ToolPaths();
    static std::string MarkedPage(std::string_view path);
    static std::string UnmarkedPage();

    // Big5 bytes of 中國語言學習, served at /big5; its UTF-8 bytes are served at /utf8.
    static const std::string& Big5Sample();
    static const std::string& Utf8Sample();

private:
    void Record(const RecordedRequest& request);
    std::string PageAt(const std::string& path) const;
    void AddRoutes(httplib::Server& server);
    // The handler, recording each request before it answers.
    std::function<void(const httplib::Request&, httplib::Response&)> Recorded(
        std::function<void(const httplib::Request&, httplib::Response&)> handler);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::chrono::milliseconds slowPageDelay_{30000};
    std::vector<RecordedRequest> requests_;
    std::map<std::string, std::string> pages_;
    // Declared last: stopped before the state its handlers use goes away.
    std::unique_ptr<loopback::LoopbackServer> server_;
};

}  // namespace qiming::testing
