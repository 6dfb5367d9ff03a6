// The page client against fake sites on 127.0.0.1: request lines, address rules, time
// limit, body cap, cookies, redirects, decoding and proxies.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "fake_sites.h"
#include "gbk_test_text.h"
#include "page_outcome.h"
#include "web/page_client.h"
#include "web/request_headers.h"

using namespace qiming::web;
using qiming::testing::FakeSites;
using qiming::testing::RecordedRequest;

namespace {

constexpr int kWaitMs = 15000;

const QByteArray kAcceptValue =
    "image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";

PageOptions Post(std::string body) {
    PageOptions options;
    options.usePost = true;
    options.body = std::move(body);
    return options;
}

}  // namespace

class PageClientTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultOptions();
    void getSendsTheThreeExtraLines();
    void postWithBodyAddsContentLines();
    void postWithEmptyBodySendsNoContentType();
    void callerHeadersAndUserAgent();
    void addressWithoutSchemeOrPath();
    void blankAddressMakesNoRequest();
    void httpsAnywhereGoesToPort443_data();
    void httpsAnywhereGoesToPort443();
    void timeLimitGivesTimeoutTextWhileOtherWorkGoesOn();
    void lateReplyAfterTheLimitIsDropped();
    void tricklingPageEndsAtTheTimeLimit();
    void destroyedContextGetsNoResult();
    void clientDestroyedMidRequestGivesNoResult();
    void bodyIsCapped_data();
    void bodyIsCapped();
    void cookiesAreStoredAndSentBack();
    void callerCookiesReplaceStoredOnes();
    void redirects_data();
    void redirects();
    void decoding_data();
    void decoding();
    void proxyReceivesTheRequest();

private:
    PageResult Fetch(const std::string& url, PageOptions options = {});
    RecordedRequest OnlyRequest();

    std::unique_ptr<FakeSites> sites_;
    std::unique_ptr<PageClient> client_;
};

void PageClientTest::init() {
    sites_ = std::make_unique<FakeSites>();
    client_ = std::make_unique<PageClient>();
}

void PageClientTest::cleanup() {
    client_.reset();
    sites_.reset();
}

PageResult PageClientTest::Fetch(const std::string& url, PageOptions options) {
    Outcome<PageResult> outcome;
    client_->FetchPage(url, std::move(options), nullptr, outcome.Sink());
    if (QTest::qWaitFor([&] { return outcome.result.has_value(); }, kWaitMs))
        return *outcome.result;
    PageResult none;
    none.body = "<no result>";
    return none;
}

RecordedRequest PageClientTest::OnlyRequest() {
    const auto requests = sites_->Requests();
    if (requests.size() == 1)
        return requests.front();
    RecordedRequest none;
    none.method = "<not exactly one request>";
    return none;
}

void PageClientTest::defaultOptions() {
    const PageOptions options;
    QVERIFY(!options.usePost);
    QCOMPARE(options.timeLimit, std::chrono::milliseconds(60000));
    QCOMPARE(options.decoding, PageDecoding::Raw);
    QVERIFY(options.followRedirects);
    QCOMPARE(options.maxBodyBytes, std::size_t{32} * 1024 * 1024);
    QVERIFY(options.proxy.empty() && options.headers.empty() && options.body.empty() && options.cookies.empty());
}

void PageClientTest::getSendsTheThreeExtraLines() {
    const std::string url = sites_->Url("/echo?q=1");
    QCOMPARE(B(Fetch(url).body), B("echo:"));
    const RecordedRequest request = OnlyRequest();
    QCOMPARE(B(request.method), B("GET"));
    QCOMPARE(B(request.target), B("/echo?q=1"));
    QCOMPARE(B(request.version), B("HTTP/1.1"));
    QCOMPARE(B(request.Header("Accept")), kAcceptValue);
    QCOMPARE(B(request.Header("Referer")), B(url));
    QCOMPARE(B(request.Header("Accept-Language")), B("zh-cn"));
    QCOMPARE(B(request.Header("User-Agent")), B(kDefaultUserAgent));
    QVERIFY(!request.HasHeader("Content-Type"));
    QVERIFY(!request.HasHeader("Content-Length"));
    QVERIFY(!request.HasHeader("Cookie"));
}

void PageClientTest::postWithBodyAddsContentLines() {
    const std::string body = "a=1&b=%B0%D7";
    QCOMPARE(B(Fetch(sites_->Url("/echo"), Post(body)).body), B("echo:" + body));
    const RecordedRequest request = OnlyRequest();
    QCOMPARE(B(request.method), B("POST"));
    QCOMPARE(B(request.body), B(body));
    QCOMPARE(B(request.Header("Content-Type")), B("application/x-www-form-urlencoded"));
    QCOMPARE(B(request.Header("Content-Length")), B(std::to_string(body.size())));
    QCOMPARE(B(request.Header("Accept")), kAcceptValue);
    QCOMPARE(B(request.Header("Referer")), B(sites_->Url("/echo")));
    QCOMPARE(B(request.Header("Accept-Language")), B("zh-cn"));
}

void PageClientTest::postWithEmptyBodySendsNoContentType() {
    QCOMPARE(B(Fetch(sites_->Url("/echo"), Post("")).body), B("echo:"));
    const RecordedRequest request = OnlyRequest();
    QCOMPARE(B(request.method), B("POST"));
    QVERIFY(!request.HasHeader("Content-Type"));
    // The program adds no content lines; the HTTP stack states the empty length itself, as
    // servers want for a POST.
    QCOMPARE(B(request.Header("Content-Length")), B(request.HasHeader("Content-Length") ? "0" : ""));
}

void PageClientTest::callerHeadersAndUserAgent() {
    PageOptions options;
    options.headers = "User-Agent: Probe/2.0\r\nX-Extra: yes\r\nReferer: http://elsewhere.test/\r\n";
    Fetch(sites_->Url("/echo"), options);
    const RecordedRequest request = OnlyRequest();
    QCOMPARE(B(request.Header("User-Agent")), B("Probe/2.0"));
    QCOMPARE(B(request.Header("X-Extra")), B("yes"));
    QCOMPARE(B(request.Header("Referer")), B("http://elsewhere.test/"));
}

void PageClientTest::addressWithoutSchemeOrPath() {
    QCOMPARE(B(Fetch(sites_->host()).body), B("echo:"));
    QCOMPARE(B(OnlyRequest().target), B("/"));
}

void PageClientTest::blankAddressMakesNoRequest() {
    const PageResult result = Fetch("   ");
    QCOMPARE(B(result.body), B(""));
    QVERIFY(!result.timedOut);
    QVERIFY(sites_->Requests().empty());
}

void PageClientTest::httpsAnywhereGoesToPort443_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("https in the query") << QStringLiteral("/echo?next=https://other.test/");
    QTest::newRow("https scheme with the site's port") << QStringLiteral("");
}

void PageClientTest::httpsAnywhereGoesToPort443() {
    QFETCH(QString, path);
    // The fake site listens on its own port only: a request that goes to 443 over TLS never
    // reaches it.
    const std::string url = path.isEmpty() ? "https://" + sites_->host() + "/echo" : sites_->Url(path.toStdString());
    const PageResult result = Fetch(url);
    QVERIFY(!result.timedOut);
    QVERIFY(result.body.empty());
    QVERIFY(sites_->Requests().empty());
}

void PageClientTest::timeLimitGivesTimeoutTextWhileOtherWorkGoesOn() {
    PageOptions slow;
    slow.timeLimit = std::chrono::milliseconds(1500);
    Outcome<PageResult> slowOutcome;
    Outcome<PageResult> quickOutcome;
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    client_->FetchPage(sites_->Url("/slow"), slow, nullptr, slowOutcome.Sink());
    client_->FetchPage(sites_->Url("/echo"), {}, nullptr, quickOutcome.Sink());
    QTRY_VERIFY_WITH_TIMEOUT(quickOutcome.result.has_value(), kWaitMs);
    QVERIFY(!slowOutcome.result.has_value());
    QTRY_VERIFY_WITH_TIMEOUT(slowOutcome.result.has_value(), kWaitMs);
    QVERIFY(slowOutcome.result->timedOut);
    QCOMPARE(B(slowOutcome.result->body), B(TimeoutPageText()));
    QCOMPARE(B(TimeoutPageText()),
             B(G("超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。")));
    QVERIFY(ticks > 0);
}

void PageClientTest::lateReplyAfterTheLimitIsDropped() {
    sites_->SetSlowPageDelay(std::chrono::milliseconds(600));
    PageOptions options;
    options.timeLimit = std::chrono::milliseconds(150);
    Outcome<PageResult> outcome;
    client_->FetchPage(sites_->Url("/slow"), options, nullptr, outcome.Sink());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.result.has_value(), kWaitMs);
    QTRY_COMPARE(client_->RequestsInFlight(), 0);  // nothing left that could answer later
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.result->timedOut);
}

// Bytes keep coming, so no pause between them ends the wait: the time limit counts from
// the request to the last byte.
void PageClientTest::tricklingPageEndsAtTheTimeLimit() {
    PageOptions options;
    options.timeLimit = std::chrono::milliseconds(300);
    const PageResult result = Fetch(sites_->Url("/trickle"), options);
    QVERIFY(result.timedOut);
    QCOMPARE(B(result.body), B(TimeoutPageText()));
    QTRY_COMPARE(client_->RequestsInFlight(), 0);
}

void PageClientTest::destroyedContextGetsNoResult() {
    Outcome<PageResult> outcome;
    auto context = std::make_unique<QObject>();
    client_->FetchPage(sites_->Url("/echo"), {}, context.get(), outcome.Sink());
    context.reset();
    QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(sites_->Requests().size()), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(client_->RequestsInFlight(), 0, kWaitMs);  // the site has answered
    QCOMPARE(outcome.calls, 0);
}

void PageClientTest::clientDestroyedMidRequestGivesNoResult() {
    sites_->SetSlowPageDelay(std::chrono::milliseconds(300));
    Outcome<PageResult> outcome;
    client_->FetchPage(sites_->Url("/slow"), {}, nullptr, outcome.Sink());
    QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(sites_->Requests().size()), 1, kWaitMs);
    client_.reset();  // its requests go with it: nothing is left that could answer later
    QCoreApplication::sendPostedEvents();
    QCOMPARE(outcome.calls, 0);
}

void PageClientTest::bodyIsCapped_data() {
    QTest::addColumn<qulonglong>("cap");
    QTest::addColumn<qulonglong>("pageBytes");
    QTest::addColumn<qulonglong>("expectedBytes");
    QTest::newRow("small cap") << qulonglong{64 * 1024} << qulonglong{1024 * 1024} << qulonglong{64 * 1024};
    QTest::newRow("page within the cap") << qulonglong{64 * 1024} << qulonglong{1000} << qulonglong{1000};
    QTest::newRow("default 32 MiB cap") << qulonglong{kMaxPageBodyBytes} << qulonglong{kMaxPageBodyBytes + 4096}
                                        << qulonglong{kMaxPageBodyBytes};
}

void PageClientTest::bodyIsCapped() {
    QFETCH(qulonglong, cap);
    QFETCH(qulonglong, pageBytes);
    QFETCH(qulonglong, expectedBytes);
    PageOptions options;
    options.maxBodyBytes = cap;
    const PageResult result = Fetch(sites_->Url("/large?bytes=" + std::to_string(pageBytes)), options);
    QCOMPARE(qulonglong{result.body.size()}, expectedBytes);
}

void PageClientTest::cookiesAreStoredAndSentBack() {
    const PageResult first = Fetch(sites_->Url("/set-cookie"));
    QCOMPARE(B(first.responseCookies), B("session=abc123;theme=dark;"));
    QVERIFY(first.responseHeaders.starts_with("HTTP/1.1 200"));
    QVERIFY(first.responseHeaders.find("Set-Cookie: session=abc123; path=/\r\n") != std::string::npos);
    Fetch(sites_->Url("/echo"));
    const auto sent = sites_->RequestsTo("/echo");
    QCOMPARE(sent.size(), std::size_t{1});
    QCOMPARE(B(sent.front().Header("Cookie")), B("session=abc123; theme=dark"));
}

void PageClientTest::callerCookiesReplaceStoredOnes() {
    Fetch(sites_->Url("/set-cookie"));
    PageOptions options;
    options.cookies = "mine=1";
    Fetch(sites_->Url("/echo"), options);
    QCOMPARE(B(sites_->RequestsTo("/echo").front().Header("Cookie")), B("mine=1"));
}

void PageClientTest::redirects_data() {
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::newRow("followed") << true << B("landed") << 2;
    QTest::newRow("not followed") << false << B("moved") << 1;
}

void PageClientTest::redirects() {
    QFETCH(bool, follow);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    PageOptions options;
    options.followRedirects = follow;
    QCOMPARE(B(Fetch(sites_->Url("/redirect"), options).body), body);
    QCOMPARE(static_cast<int>(sites_->Requests().size()), requests);
}

void PageClientTest::decoding_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("decoding");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("UTF-8 to GBK") << QStringLiteral("/utf8") << 1 << B(G("中國語言學習"));
    QTest::newRow("Big5 to simplified GBK") << QStringLiteral("/big5") << 2 << B(G("中国语言学习"));
    QTest::newRow("raw bytes") << QStringLiteral("/big5") << 0 << B(FakeSites::Big5Sample());
}

void PageClientTest::decoding() {
    QFETCH(QString, path);
    QFETCH(int, decoding);
    QFETCH(QByteArray, expected);
    PageOptions options;
    options.decoding = static_cast<PageDecoding>(decoding);
    QCOMPARE(B(Fetch(sites_->Url(path.toStdString()), options).body), expected);
}

void PageClientTest::proxyReceivesTheRequest() {
    PageOptions options;
    options.proxy = sites_->host();
    Fetch("http://site.test/proxied", options);
    QCOMPARE(B(OnlyRequest().target), B("http://site.test/proxied"));
}

QTEST_GUILESS_MAIN(PageClientTest)
#include "page_client_test.moc"
