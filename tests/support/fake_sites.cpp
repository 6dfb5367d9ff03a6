#include "fake_sites.h"

#include <chrono>
#include <stdexcept>

#include "core/text.h"
#include "loopback/loopback_server.h"

namespace qiming::testing {

namespace {

using core::Utf8ToGbk;

// Compares byte by byte after tolower, so only single-byte letters fold. Strings of different
// lengths are never equal.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only the middle part goes through Utf8ToGbk. The start's escaped bytes and the end, with its run
// of 16 spaces, are kept exactly as written.
std::string NameTestPage() {
    const std::string start = "<html><br><font color=#CC3300><b>\xA3\xA0\xA3\xA0";
    const std::string end = "<br><br></ul>" + std::string(16, ' ') + "</span><center><span class=\"x\">";
    return start +
           Utf8ToGbk(
               "姓名：王子轩</b></font><ul><li>天格：5<br>总评数理得分：85分 吉<br>"
               "说明：85岁长寿<br>更多信息：见网站&nbsp;") +
           end + "</html>";
}

// The map is built once. The std::less<> comparator lets find take a string_view without building
// a std::string. Its keys, in sorted order, are the tool paths that get routes.
const std::map<std::string, std::string, std::less<>>& MarkedPages() {
    static const std::map<std::string, std::string, std::less<>> pages = {
        {"/starpd/index.asp",
         Utf8ToGbk("<html><div class=\"t\">星座配对结果：白羊座和双鱼座：配对指数80</div>"
                   "<span><a href=\"/\">返回首页</a></span>爱情建议<br>多沟通</div>"
                   "<div style=\"border-top:dashed 1px #fff;\">两人性格互补<br>彼此包容</div></html>")},
        {"/shengxiaopeidui.asp", Utf8ToGbk("<table><tr><td><font color=#FF0000>鼠&nbsp;和&nbsp;猪</font></td></tr>\r\n"
                                           "<tr><td valign=\"middle\">天作之合<br>相敬如宾</td></tr>\r\n"
                                           "<tr><td valign=\"middle\">白头偕老</td></tr></table>")},
        {"/xuexing/index.asp",
         Utf8ToGbk("<div><font color=#FF6666>A型和O型</font> <br /><font color=#FF6666><b>配对指数：90分</b>"
                   "</font><br />性格互补<br>感情稳定</div>")},
        {"/yuce/snsn.asp",
         Utf8ToGbk("<p><font color=\"#0000FF\">生男孩的几率较大</font><br>仅供参考&nbsp;<font color=\"#FF0000\">"
                   "祝好运</font><br><br></p>")},
        {"/yuce/hmjx.asp",
         Utf8ToGbk("<table><tr><td>您分析的号码：<span class=\"red\">12345</span></td></tr>"
                   "<tr><td><span>号码吉凶分析：<font color=blue><strong>吉</strong></font>，大展鸿图</span></td>"
                   "<td><span>主人个性分析：<span class=\"red\">聪明</span>好学</span></td></tr></table>")},
        {"/yuce/zwsm.asp", Utf8ToGbk("<p>性格解析：<font color=ff1100>性格开朗，乐于助人</font></p>")},
        {"/baiduapp/cts.php",
         Utf8ToGbk("<ul><li><font style=\"color:red\">春</font>风拂面暖人心</li><li>无标记的行</li>"
                   "<li><font style=\"color:red\">华</font>灯初上照归人</li></ul>")},
        {"/name2.php", NameTestPage()},
    };
    return pages;
}

}  // namespace

// Returns the first header whose name matches ignoring case. An absent header and an empty one
// both give an empty string, so use HasHeader to tell them apart.
std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualIgnoringCase(key, name))
            return value;
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
    for (const auto& header : headers)
        if (EqualIgnoringCase(header.first, name))
            return true;
    return false;
}

// Pages are set before Start, so the very first request already finds them. A null server means no
// port could be served, and construction throws.
FakeSites::FakeSites() {
    for (const auto& path : ToolPaths())
        pages_[path] = MarkedPage(path);
    server_ = loopback::LoopbackServer::Start([this](httplib::Server& server) { AddRoutes(server); });
    if (!server_)
        throw std::runtime_error("fake sites: cannot serve on 127.0.0.1");
}

// stopping_ is set under the lock so a handler's wait predicate sees it. notify_all then ends the
// waits in /slow and /trickle, which lets Stop finish instead of sitting out a delay.
FakeSites::~FakeSites() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->Stop();
}

int FakeSites::port() const { return server_->Port(); }

std::string FakeSites::host() const { return server_->HostAndPort(); }

std::string FakeSites::Url(std::string_view path) const { return "http://" + host() + std::string(path); }

// Returns a copy taken under the lock, so callers can read it while handlers keep recording.
std::vector<RecordedRequest> FakeSites::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Matches by prefix of the target, which includes any query string, so "/yuce" matches both /yuce
// paths.
std::vector<RecordedRequest> FakeSites::RequestsTo(std::string_view path) const {
    std::vector<RecordedRequest> matching;
    for (auto& request : Requests())
        if (request.target.starts_with(path))
            matching.push_back(std::move(request));
    return matching;
}

// Only routes that call PageAt read pages_, so a page set for a path that is not a tool path is
// never served. Such a request goes to the echo route.
void FakeSites::SetPage(const std::string& path, std::string page) {
    std::lock_guard lock(mutex_);
    pages_[path] = std::move(page);
}

void FakeSites::SetSlowPageDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    slowPageDelay_ = delay;
}

// Replaces every tool page with one page that carries none of the marked content, so each tool
// sees an unmarked reply.
void FakeSites::UseUnmarkedPages() {
    for (const auto& path : ToolPaths())
        SetPage(path, UnmarkedPage());
}

// Computed on first use from the MarkedPages keys, so the paths come in the map's sorted order.
const std::vector<std::string>& FakeSites::ToolPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> keys;
        for (const auto& entry : MarkedPages())
            keys.push_back(entry.first);
        return keys;
    }();
    return paths;
}

// A path with no marked page gives an empty string.
std::string FakeSites::MarkedPage(std::string_view path) {
    auto found = MarkedPages().find(path);
    return found == MarkedPages().end() ? std::string() : found->second;
}

std::string FakeSites::UnmarkedPage() { return "<html><body>nothing to see</body></html>"; }

const std::string& FakeSites::Big5Sample() {
    static const std::string bytes = "\xA4\xA4\xB0\xEA\xBB\x79\xA8\xA5\xBE\xC7\xB2\xDF";
    return bytes;
}

const std::string& FakeSites::Utf8Sample() {
    static const std::string bytes = "\xE4\xB8\xAD\xE5\x9C\x8B\xE8\xAA\x9E\xE8\xA8\x80\xE5\xAD\xB8\xE7\xBF\x92";
    return bytes;
}

void FakeSites::Record(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
}

// Reads under the lock, because SetPage may run on the test thread while a request is being
// served. An unknown path gives an empty page.
std::string FakeSites::PageAt(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = pages_.find(path);
    return found == pages_.end() ? std::string() : found->second;
}

// Every route is registered for GET, and the tool routes for POST as well. Each handler is wrapped
// by Recorded. The ".*" catch-alls come last so that the specific paths registered before them are
// matched first.
void FakeSites::AddRoutes(httplib::Server& server) {
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    const auto get = [this, &server](const std::string& pattern, Handler handler) {
        server.Get(pattern, Recorded(std::move(handler)));
    };
    const auto post = [this, &server](const std::string& pattern, Handler handler) {
        server.Post(pattern, Recorded(std::move(handler)));
    };
    // Looks up req.path, which has no query string, so "/name2.php?x=1" still finds its page.
    const auto toolPage = [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(PageAt(req.path), "text/html; charset=gbk");
    };
    for (const auto& path : ToolPaths()) {
        post(path, toolPage);
        get(path, toolPage);
    }
    get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        // wait_for releases mutex_ while it waits. The handler answers after slowPageDelay_ or as
        // soon as stopping_ is set, whichever comes first.
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, slowPageDelay_, [this] { return stopping_; });
        res.set_content("late page", "text/plain");
    });
    // Four bytes every 20 ms without end (until the client goes or the sites stop): only an
    // overall time limit ends the wait for it.
    get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
        // The offset argument is ignored: each call waits 20 ms and sends four more bytes. It
        // returns false to end the stream once stopping_ is set.
        res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
            std::unique_lock lock(mutex_);
            if (released_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; }))
                return false;
            // The lock is dropped before writing, so a slow client does not hold mutex_ against
            // other handlers and the test thread.
            lock.unlock();
            return sink.write("drip", 4);
        });
    });
    get("/redirect", [](const httplib::Request&, httplib::Response& res) {
        // Answers with a redirect to /landing and a body of its own, so a client that does not
        // follow the redirect sees "moved".
        res.set_redirect("/landing");
        res.set_content("moved", "text/plain");
    });
    get("/landing", [](const httplib::Request&, httplib::Response& res) { res.set_content("landed", "text/plain"); });
    get("/set-cookie", [](const httplib::Request&, httplib::Response& res) {
        // Sends two Set-Cookie headers, one of them with a path attribute.
        res.set_header("Set-Cookie", "session=abc123; path=/");
        res.set_header("Set-Cookie", "theme=dark");
        res.set_content("cookies set", "text/plain");
    });
    get("/utf8", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Utf8Sample(), "text/html; charset=utf-8");
    });
    get("/big5", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Big5Sample(), "text/html; charset=big5");
    });
    get("/large", [](const httplib::Request& req, httplib::Response& res) {
        // The size comes from the bytes query parameter: "/large?bytes=1024" returns 1024 'x'
        // bytes.
        const auto size = static_cast<std::size_t>(std::stoull(req.get_param_value("bytes")));
        res.set_content(std::string(size, 'x'), "application/octet-stream");
    });
    // Anything else, the site's root and requests through it as a proxy: an echo of the body.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        // Echoes the request body after "echo:", so an empty body gives just "echo:".
        res.set_content("echo:" + req.body, "text/plain");
    };
    get(".*", echo);
    post(".*", echo);
}

std::function<void(const httplib::Request&, httplib::Response&)> FakeSites::Recorded(
    std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    // The request is recorded before the handler runs, so it shows in Requests even while /slow or
    // /trickle is still answering.
    return [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded{req.method, req.target, req.version, {}, req.body};
        for (const auto& header : req.headers)
            recorded.headers.push_back(header);
        Record(recorded);
        handler(req, res);
    };
}

}  // namespace qiming::testing
