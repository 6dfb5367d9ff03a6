// Pieces of page addresses and the percent-encoding of form values.
#include <QTest>

#include "gbk_test_text.h"
#include "web/url.h"
#include "web/url_encoding.h"

using namespace qiming::web;

class UrlTest : public QObject {
    Q_OBJECT
private slots:
    void normalise_data();
    void normalise();
    void pieces_data();
    void pieces();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
};

void UrlTest::normalise_data() {
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no scheme") << B("example.test/a") << B("http://example.test/a");
    QTest::newRow("http kept") << B("http://example.test") << B("http://example.test");
    QTest::newRow("https kept") << B("https://example.test") << B("https://example.test");
    QTest::newRow("upper-case scheme is not a scheme") << B("HTTP://x") << B("http://HTTP://x");
    QTest::newRow("blanks only") << B("   ") << B("");
    QTest::newRow("empty") << B("") << B("");
}

void UrlTest::normalise() {
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(NormalisePageUrl(url.toStdString())), expected);
}

void UrlTest::pieces_data() {
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<int>("connectionPort");
    QTest::newRow("plain") << B("http://Example.TEST/a/b.asp?x=1") << B("example.test") << B("/a/b.asp?x=1") << 80
                           << false << 80;
    QTest::newRow("no path") << B("http://example.test") << B("example.test") << B("/") << 80 << false << 80;
    QTest::newRow("port 8080") << B("http://example.test:8080/p") << B("example.test") << B("/p") << 8080 << false
                               << 8080;
    QTest::newRow("https any port goes to 443")
        << B("https://example.test:8443/p") << B("example.test") << B("/p") << 0 << true << 443;
    QTest::newRow("https in the query is secure")
        << B("http://example.test:8080/go?next=https://other.test/") << B("example.test")
        << B("/go?next=https://other.test/") << 8080 << true << 443;
    QTest::newRow("HTTPS in capitals is secure too")
        << B("http://example.test/?u=HTTPS://x") << B("example.test") << B("/?u=HTTPS://x") << 80 << true << 443;
}

void UrlTest::pieces() {
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, path);
    QFETCH(int, port);
    QFETCH(bool, secure);
    QFETCH(int, connectionPort);
    const std::string text = url.toStdString();
    QCOMPARE(B(UrlHost(text)), host);
    QCOMPARE(B(UrlPath(text)), path);
    QCOMPARE(UrlPort(text), port);
    QCOMPARE(IsSecureUrl(text), secure);
    QCOMPARE(ConnectionPort(text), connectionPort);
}

void UrlTest::encode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keepPlain");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("tab") << B("\t") << false << B("%09");
    QTest::newRow("白羊座") << B(G("白羊座")) << false << B("%B0%D7%D1%F2%D7%F9");
    QTest::newRow("letters encoded without keep-plain") << B("a-1") << false << B("%61%2D%31");
    QTest::newRow("keep-plain a-1") << B("a-1") << true << B("a-1");
    QTest::newRow("keep-plain space") << B(" ") << true << B("%20");
    QTest::newRow("keep-plain , . /") << B(",./Z9") << true << B(",./Z9");
    QTest::newRow("keep-plain chinese") << B(G("鼠")) << true << B("%CA%F3");
}

void UrlTest::encode() {
    QFETCH(QByteArray, text);
    QFETCH(bool, keepPlain);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(UrlEncodeGbk(text.toStdString(), keepPlain ? KeepPlain::Yes : KeepPlain::No)), expected);
}

void UrlTest::decode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain text copied") << B(G("鼠")) << B("\xCA\xF3");
    QTest::newRow("upper-case hex") << B("%CA%F3") << B("\xCA\xF3");
    QTest::newRow("lower-case hex") << B("%ca%f3x") << B("\xCA\xF3x");
    QTest::newRow("mixed") << B("a%20b") << B("a b");
}

void UrlTest::decode() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(B(UrlDecodeGbk(text.toStdString())), expected);
}

QTEST_GUILESS_MAIN(UrlTest)
#include "url_test.moc"
