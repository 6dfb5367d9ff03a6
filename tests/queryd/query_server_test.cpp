// The HTTP side of qiming-queryd against raw sockets on 127.0.0.1: the limits on the
// header block, the body (sized or chunked) and the time a request may take to arrive,
// Range ignored, many requests on one kept-alive connection, valid requests served while
// slow and idle clients stay connected, the connection limit, and Stop() ending the
// service with such clients still connected. Limits are small for the test.
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "fixture_database.h"
#include "queryd/poem_database.h"
#include "queryd/query_server.h"
#include "remote/scrambler.h"

#include "queryd_test_support.h"

using namespace qiming;
using namespace std::chrono_literals;
using queryd_test::kKeys;

namespace {

constexpr int kWait = 5000;  // ms; an upper bound for a reply that should come at once

// The service on its own thread, stopped and joined on destruction.
class RunningServer {
public:
    RunningServer(const queryd::PoemDatabase& database, queryd::ServerOptions options)
        : server_(database, std::move(options)) {
        port_ = server_.Bind();
        thread_ = std::thread([this] { served_ = server_.Serve(); });
    }
    ~RunningServer() { StopAndJoin(); }

    int Port() const { return port_; }
    bool StopAndJoin() {
        server_.Stop();
        if (thread_.joinable())
            thread_.join();
        return served_;
    }

private:
    queryd::QueryServer server_;
    int port_ = -1;
    bool served_ = false;
    std::thread thread_;
};

// One client connection that writes raw bytes and reads raw replies.
class RawClient {
public:
    explicit RawClient(int port) {
        socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket_.waitForConnected(kWait);
    }
    bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray& bytes) {
        socket_.write(bytes);
        socket_.waitForBytesWritten(kWait);
    }
    // Everything the server sends until it closes the connection (or kWait passes).
    QByteArray ReadUntilClosed() {
        QByteArray all = socket_.readAll();
        while (socket_.state() == QAbstractSocket::ConnectedState && socket_.waitForReadyRead(kWait))
            all += socket_.readAll();
        return all + socket_.readAll();
    }
    // One reply with a Content-Length: its header block and body.
    QByteArray ReadReply() {
        QByteArray all;
        for (;;) {
            const qsizetype end = all.indexOf("\r\n\r\n");
            if (end >= 0) {
                const qsizetype at = all.toLower().indexOf("content-length: ");
                const qsizetype length = at < 0 ? 0 : all.mid(at + 16, all.indexOf("\r\n", at) - at - 16).toLongLong();
                if (all.size() >= end + 4 + length)
                    return all;
            }
            if (!socket_.waitForReadyRead(kWait))
                return all;
            all += socket_.readAll();
        }
    }

private:
    QTcpSocket socket_;
};

QByteArray ServerTimeBody() { return QByteArray::fromStdString("AC=" + remote::ScrambleText("3", kKeys)); }

QByteArray Post(const QByteArray& body, const QByteArray& extraHeaders = {}) {
    return "POST /shujuku/zororardata.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray StatusLine(const QByteArray& reply) { return reply.left(reply.indexOf("\r\n")); }

}  // namespace

class QueryServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedRequests_data();
    void refusedRequests();
    void rangeIsIgnored();
    void manyRequestsOnOneConnection();
    void slowRequestIsCutAtTheRequestTime();
    void validRequestsServedBesideSlowAndIdleClients();
    void connectionsBeyondTheLimitAreClosed();
    void stopEndsTheServiceWithClientsConnected();

private:
    queryd::ServerOptions Options() const;

    QTemporaryDir dir_;
    std::unique_ptr<queryd::PoemDatabase> database_;
};

void QueryServerTest::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("poems.db"));
    QVERIFY(queryd::testing::WriteFixtureDatabase(path));
    database_ = std::make_unique<queryd::PoemDatabase>(path);
    QVERIFY(database_->IsUsable());
}

queryd::ServerOptions QueryServerTest::Options() const {
    queryd::ServerOptions options;
    options.keyList = kKeys;
    options.threads = 1;  // one thread: a client that held it would block every other
    options.limits.maxHeaderBytes = 1024;
    options.limits.maxBodyBytes = 4096;
    options.limits.requestTime = 300ms;
    return options;
}

void QueryServerTest::refusedRequests_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    const QByteArray chunk = QByteArray(1000, '1');
    QByteArray chunked = "POST /shujuku/zororardata.asp HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 10; ++i)
        chunked += "3e8\r\n" + chunk + "\r\n";
    chunked += "0\r\n\r\n";
    QTest::newRow("chunked body over the limit") << chunked << QByteArray("HTTP/1.1 413 Payload Too Large");
    QTest::newRow("sized body over the limit")
        << Post(QByteArray(5000, '1')) << QByteArray("HTTP/1.1 413 Payload Too Large");
    QTest::newRow("request line over the limit")
        << "POST /shujuku/zororardata.asp?" + QByteArray(2000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n"
        << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    QTest::newRow("header lines over the limit")
        << Post(ServerTimeBody(), "X-Filler: " + QByteArray(2000, 'b') + "\r\n")
        << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
}

void QueryServerTest::refusedRequests() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    RunningServer server(*database_, Options());
    RawClient client(server.Port());
    QVERIFY(client.IsConnected());
    client.Send(request);
    const QByteArray reply = client.ReadUntilClosed();
    QCOMPARE(StatusLine(reply), status);
    QVERIFY(reply.toLower().contains("connection: close"));
}

void QueryServerTest::rangeIsIgnored() {
    RunningServer server(*database_, Options());
    RawClient client(server.Port());
    QByteArray ranges = "Range: bytes=0-0";
    for (int i = 1; i < 60; ++i)
        ranges += ',' + QByteArray::number(i) + '-' + QByteArray::number(i);
    client.Send(Post(ServerTimeBody(), ranges + "\r\n"));
    const QByteArray reply = client.ReadReply();
    QCOMPARE(StatusLine(reply), QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(!reply.toLower().contains("content-range"));
    QVERIFY(!reply.toLower().contains("multipart"));
}

void QueryServerTest::manyRequestsOnOneConnection() {
    RunningServer server(*database_, Options());
    RawClient client(server.Port());
    for (int i = 0; i < 50; ++i) {
        client.Send(Post(ServerTimeBody()));
        const QByteArray reply = client.ReadReply();
        QCOMPARE(StatusLine(reply), QByteArray("HTTP/1.1 200 OK"));
        QVERIFY2(!reply.toLower().contains("connection: close"), qPrintable(QString::number(i)));
    }
}

void QueryServerTest::slowRequestIsCutAtTheRequestTime() {
    RunningServer server(*database_, Options());
    RawClient client(server.Port());
    client.Send("POST /shujuku/zororardata.asp HTTP/1.1\r\nHost: x\r\n");  // and never more
    QCOMPARE(client.ReadUntilClosed(), QByteArray());
    QVERIFY(!client.IsConnected());
}

void QueryServerTest::validRequestsServedBesideSlowAndIdleClients() {
    queryd::ServerOptions options = Options();
    options.limits.requestTime = 60s;  // the slow and idle clients stay for the whole test
    RunningServer server(*database_, options);
    std::vector<std::unique_ptr<RawClient>> others;
    for (int i = 0; i < 40; ++i) {
        others.push_back(std::make_unique<RawClient>(server.Port()));
        if (i % 2)
            others.back()->Send("POST /shujuku/zororardata.asp HTTP/1.1\r\nHo");
    }
    for (int i = 0; i < 5; ++i) {
        RawClient client(server.Port());
        client.Send(Post(ServerTimeBody()));
        QCOMPARE(StatusLine(client.ReadReply()), QByteArray("HTTP/1.1 200 OK"));
    }
}

void QueryServerTest::connectionsBeyondTheLimitAreClosed() {
    queryd::ServerOptions options = Options();
    options.limits.maxConnections = 2;
    options.limits.requestTime = 60s;
    RunningServer server(*database_, options);
    RawClient first(server.Port());
    RawClient second(server.Port());
    first.Send(Post(ServerTimeBody()));
    QCOMPARE(StatusLine(first.ReadReply()), QByteArray("HTTP/1.1 200 OK"));
    second.Send(Post(ServerTimeBody()));
    QCOMPARE(StatusLine(second.ReadReply()), QByteArray("HTTP/1.1 200 OK"));
    RawClient third(server.Port());
    QCOMPARE(third.ReadUntilClosed(), QByteArray());
    QVERIFY(!third.IsConnected());
}

void QueryServerTest::stopEndsTheServiceWithClientsConnected() {
    queryd::ServerOptions options = Options();
    options.limits.requestTime = 60s;
    RunningServer server(*database_, options);
    RawClient idle(server.Port());
    RawClient slow(server.Port());
    slow.Send("POST /shujuku/zororardata.asp HTTP/1.1\r\n");
    RawClient served(server.Port());
    served.Send(Post(ServerTimeBody()));
    QCOMPARE(StatusLine(served.ReadReply()), QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(server.StopAndJoin());
    QCOMPARE(slow.ReadUntilClosed(), QByteArray());
    QCOMPARE(idle.ReadUntilClosed(), QByteArray());
}

QTEST_GUILESS_MAIN(QueryServerTest)
#include "query_server_test.moc"
