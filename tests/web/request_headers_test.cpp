// Request header lines, Set-Cookie reading, the cookie store and page decoders.
#include <QTest>

#include "gbk_test_text.h"
#include "web/cookie_store.h"
#include "web/page_decoding.h"
#include "web/request_headers.h"

using namespace qiming::web;

namespace {

const QByteArray kAccept =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";

}  // namespace

class RequestHeadersTest : public QObject {
    Q_OBJECT
private slots:
    void completeHeaders_data();
    void completeHeaders();
    void userAgent_data();
    void userAgent();
    void splitHeaderLines();
    void setCookieLines();
    void cookieStore();
    void decoders();
};

void RequestHeadersTest::completeHeaders_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<bool>("post");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("cookies");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray url = "http://example.test/a.asp";
    const QByteArray referer = "Referer: " + url + "\r\n";
    const QByteArray language = "Accept-Language: zh-cn\r\n";
    QTest::newRow("GET, all defaults") << B("") << false << B("") << B("") << kAccept + referer + language;
    QTest::newRow("POST with a body") << B("") << true << B("a=1&b=22") << B("")
                                      << kAccept + referer + language +
                                             "Content-Type: application/x-www-form-urlencoded\r\n"
                                             "Content-Length: 8\r\n";
    QTest::newRow("POST with an empty body") << B("") << true << B("") << B("") << kAccept + referer + language;
    QTest::newRow("GET never sends content lines")
        << B("") << false << B("a=1") << B("") << kAccept + referer + language;
    QTest::newRow("cookies last, then a blank line")
        << B("") << false << B("") << B("a=1; b=2") << kAccept + referer + language + "Cookie: a=1; b=2\r\n\r\n";
    QTest::newRow("caller's lines stay first and win")
        << B("referer: mine\r\ncontent-type: text/plain\r\n") << true << B("x") << B("")
        << "referer: mine\r\ncontent-type: text/plain\r\n" + kAccept + language + "Content-Length: 1\r\n";
    QTest::newRow("Accept-Language also counts as Accept")
        << B("Accept-Language: en\r\n") << false << B("") << B("") << "Accept-Language: en\r\n" + referer;
}

void RequestHeadersTest::completeHeaders() {
    QFETCH(QByteArray, given);
    QFETCH(bool, post);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, cookies);
    QFETCH(QByteArray, expected);
    const std::string bodyText = body.toStdString();
    const std::string cookieText = cookies.toStdString();
    const std::string headers = CompleteRequestHeaders(
        given.toStdString(),
        {.url = "http://example.test/a.asp", .post = post, .body = bodyText, .cookies = cookieText});
    QCOMPARE(B(headers), expected);
}

void RequestHeadersTest::userAgent_data() {
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("default") << B("") << B(kDefaultUserAgent);
    QTest::newRow("caller's, trimmed") << B("X: 1\r\nuser-agent:  Probe/1.0 \r\nY: 2\r\n") << B("Probe/1.0");
}

void RequestHeadersTest::userAgent() {
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(UserAgentOf(headers.toStdString())), expected);
}

void RequestHeadersTest::splitHeaderLines() {
    const auto pairs = SplitHeaderLines("A: 1\r\nB:two words \r\n\r\nno colon\r\nCookie: x=1\r\n\r\n");
    QCOMPARE(pairs.size(), std::size_t{3});
    QCOMPARE(B(pairs[0].first), B("A"));
    QCOMPARE(B(pairs[1].second), B("two words"));
    QCOMPARE(B(pairs[2].second), B("x=1"));
}

void RequestHeadersTest::setCookieLines() {
    const auto parsed = ParseSetCookieLines(
        "HTTP/1.1 200 OK\r\nSet-Cookie: session=abc; path=/\r\nset-cookie: theme=dark\r\nX: y\r\n\r\n");
    QCOMPARE(B(parsed.cookieText), B("session=abc;theme=dark;"));
    QCOMPARE(parsed.cookies.size(), std::size_t{2});
    QCOMPARE(B(parsed.cookies[0].first), B("session"));
    QCOMPARE(B(parsed.cookies[0].second), B("abc; path=/"));
    QCOMPARE(B(ParseSetCookieLines("HTTP/1.1 200 OK\r\n\r\n").cookieText), B(""));
}

void RequestHeadersTest::cookieStore() {
    HostCookieStore store;
    QCOMPARE(B(store.CookieTextFor("a.test")), B(""));
    store.Store("a.test", "session", "abc; path=/");
    store.Store("a.test", "theme", "dark");
    store.Store("a.test", "session", "def");
    store.Store("b.test", "other", "1");
    QCOMPARE(B(store.CookieTextFor("a.test")), B("session=def; theme=dark"));
    QCOMPARE(B(store.CookieTextFor("b.test")), B("other=1"));
}

void RequestHeadersTest::decoders() {
    QCOMPARE(B(DecodePage(std::string("\xE4\xB8\xAD\xE6\x96\x87\0tail", 10), PageDecoding::Utf8)), B(G("中文")));
    const std::string big5 = "\xA4\xA4\xB0\xEA\xBB\x79\xA8\xA5";  // 中國語言 in Big5
    QCOMPARE(B(Big5ToSimplifiedGbk(big5)), B(G("中国语言")));
    QCOMPARE(B(DecodePage(big5 + std::string("\0\xA4\xA4", 3), PageDecoding::Big5)), B(G("中国语言")));
    QCOMPARE(B(DecodePage("raw\xFF", PageDecoding::Raw)), B("raw\xFF"));
    QCOMPARE(B(UpToFirstZero(std::string("ab\0cd", 5))), B("ab"));
}

QTEST_GUILESS_MAIN(RequestHeadersTest)
#include "request_headers_test.moc"
