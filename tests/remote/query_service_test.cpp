// The query client against a scripted HTTP server on 127.0.0.1: request lines, scrambled
// form fields, the start-up exchange and clock, reply cutting, time limit and failures.
#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "core/text.h"
#include "gbk_test_text.h"
#include "loopback/loopback_server.h"
#include "remote/query_service.h"
#include "remote/scrambler.h"

using namespace qiming;
using namespace std::chrono_literals;

namespace {

// Six comma-separated keys that every test gives the service. The tests unscramble the sent form
// fields with this same list to check what went over the wire.
constexpr char kKeys[] = "17,42,08,63,25,91";

// An HTTP server on 127.0.0.1 that records the last request and answers with `reply`
// (after `delay`).
class ScriptedServer {
public:
    // Only a POST to /shujuku/zororardata.asp reaches Serve. qFatal ends the whole run if the
    // loopback server could not start, because every test needs it.
    ScriptedServer() {
        server_ = loopback::LoopbackServer::Start([this](httplib::Server& server) {
            server.Post("/shujuku/zororardata.asp", [this](const httplib::Request& request,
                                                           httplib::Response& response) { Serve(request, response); });
        });
        if (!server_)
            qFatal("the scripted server did not start");
    }
    // stopping_ is set before Stop so that a trickling provider returns false on its next call.
    // That ends the chunked body; without it the provider would keep writing forever.
    ~ScriptedServer() {
        stopping_ = true;
        server_->Stop();
    }

    // This is the root URL plus "/shujuku", with no trailing slash. The service gets it together
    // with the page "zororardata.asp", and the Referer check expects base + "/zororardata.asp".
    std::string Base() const { return server_->BaseUrl() + "/shujuku"; }
    // The reply and delay hold for every later request until Answer is called again. After Connect
    // the server still answers with the time reply until a test replaces it.
    void Answer(std::string reply, std::chrono::milliseconds delay = 0ms) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
        delay_ = delay;
    }
    // From now on every reply trickles: 4 bytes every 20 ms, without end.
    void Trickle() { trickle_ = true; }
    // Last returns a copy taken under the lock, so the test can inspect it while the handler
    // thread serves again.
    httplib::Request Last() {
        const std::lock_guard lock(mutex_);
        return last_;
    }
    // The count includes the connect exchange, so tests compare against a count taken after
    // connecting.
    int Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Serve runs on a server thread. It copies the shared state under the lock and sleeps outside
    // it, so a long delay never blocks Answer, Last or Requests on the test thread.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::chrono::milliseconds delay;
        std::string reply;
        {
            const std::lock_guard lock(mutex_);
            last_ = request;
            ++requests_;
            delay = delay_;
            reply = reply_;
        }
        std::this_thread::sleep_for(delay);
        // In trickle mode the scripted reply is ignored. The provider writes 4 bytes per call
        // after 20 ms and returns false only when stopping_ is set or the write fails, so the body
        // never ends by itself.
        if (trickle_) {
            response.set_chunked_content_provider("text/html", [this](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(20ms);
                return !stopping_ && sink.write("abcd", 4);
            });
            return;
        }
        response.set_content(reply, "text/html");
    }

    // The mutex guards last_, requests_, reply_ and delay_. trickle_ and stopping_ are atomics
    // because the provider lambda reads them without the lock.
    std::mutex mutex_;
    httplib::Request last_;
    int requests_ = 0;
    std::string reply_;
    std::chrono::milliseconds delay_{0};
    std::atomic<bool> trickle_{false};
    std::atomic<bool> stopping_{false};
    // Declared last: stopped before the state its handler uses goes away.
    std::unique_ptr<loopback::LoopbackServer> server_;
};

// Connects `service` to `server`, which answers `timeReply`; returns the result.
bool Connect(remote::QueryService& service, ScriptedServer& server, const std::string& timeReply) {
    // The time reply must be set before connecting because the connect exchange is answered with
    // it. The service is passed as its own context object.
    server.Answer(timeReply);
    std::optional<bool> connected;
    service.ConnectQueryService(server.Base(), "zororardata.asp", &service, [&](bool ok) { connected = ok; });
    // qWaitFor spins the event loop for up to 10 s. A handler that never runs counts as a failed
    // connect.
    if (!QTest::qWaitFor([&] { return connected.has_value(); }, 10000))
        return false;
    return *connected;
}

}  // namespace

// init gives each test function and data row a new server and service, so replies, request counts
// and the clock never carry over.
class QueryServiceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestLinesAndFormFields();
    void connectSetsClock_data();
    void connectSetsClock();
    void statementCarriesClockTime();
    void selectReplyCutIntoFirstValue_data();
    void selectReplyCutIntoFirstValue();
    void timeLimitGivesEmptyAndDropsLateReply();
    void replyOverTheCapGivesEmpty_data();
    void replyOverTheCapGivesEmpty();
    void tricklingReplyEndsAtTheTimeLimit();
    void unreachableServiceGivesEmpty();
    void handlerSkippedWhenContextIsGone();
    void stampRefusedTwiceIsAFailure();

private:
    std::unique_ptr<ScriptedServer> server_;
    std::unique_ptr<remote::QueryService> service_;
};

// The key list is set before any request, because every form field is scrambled with it.
void QueryServiceTest::init() {
    server_ = std::make_unique<ScriptedServer>();
    service_ = std::make_unique<remote::QueryService>();
    service_->SetQueryKeyList(kKeys);
}

// The service is destroyed first, while the server it may still be talking to is running. The
// server's destructor then stops the loopback server.
void QueryServiceTest::cleanup() {
    service_.reset();
    server_.reset();
}

// The 下午 01:05:02 reply sets the clock to 13:05:02. The statement sent next must carry that time,
// unpadded, in front of the separator.
void QueryServiceTest::requestLinesAndFormFields() {
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 下午 01:05:02")));
    server_->Answer("");
    bool answered = false;
    service_->RunQuery("select zuo from zuo where  n_id=6", this, [&](std::string) { answered = true; });
    QTRY_VERIFY(answered);

    const httplib::Request request = server_->Last();
    QCOMPARE(request.method, std::string("POST"));
    QCOMPARE(request.path, std::string("/shujuku/zororardata.asp"));
    QCOMPARE(request.get_header_value("User-Agent"), std::string("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"));
    QVERIFY(request.get_header_value("Accept").starts_with("image/gif, image/x-xbitmap"));
    QVERIFY(request.get_header_value("Accept").ends_with("application/msword, */*"));
    const std::string base = server_->Base();
    QCOMPARE(request.get_header_value("Referer"), base + "/zororardata.asp");
    QCOMPARE(request.get_header_value("Accept-Language"), std::string("zh-cn"));
    QCOMPARE(request.get_header_value("Content-Type"), std::string("application/x-www-form-urlencoded"));
    QCOMPARE(request.get_header_value("Content-Length"), std::to_string(request.body.size()));

    // The scrambled action "2" marks a statement. It comes first, then the SQL field. The connect
    // exchange sends "3" instead.
    QVERIFY(request.body.starts_with("AC=" + remote::ScrambleText("2", kKeys) + "&SQL="));
    // A scrambled value holds only signed decimal numbers, each ended by 'A'. Apart from the field
    // names, '=' and '&', no other byte may appear, so no plain statement text reaches the body.
    QVERIFY(request.body.find_first_not_of("0123456789-A=&ACSQL") == std::string::npos);
    const auto statement = remote::UnscrambleText(request.get_param_value("SQL"), kKeys);
    QVERIFY(statement.has_value());
    QCOMPARE(*statement, Gbk("13:5:2☆々☆select zuo from zuo where  n_id=6"));
}

// 下午 adds twelve hours and 上午 keeps the hour. An unreadable time still connects, with the clock at
// midnight. "-1" and an empty reply fail, and the clock then has no time of day.
void QueryServiceTest::connectSetsClock_data() {
    QTest::addColumn<QString>("timeReply");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QTime>("clock");
    QTest::newRow("下午 adds twelve hours") << "2014-3-8 下午 01:05:02" << true << QTime(13, 5, 2);
    QTest::newRow("上午 as written") << "2014-3-8 上午 01:05:02" << true << QTime(1, 5, 2);
    QTest::newRow("unreadable time starts at midnight") << "soon" << true << QTime(0, 0, 0);
    QTest::newRow("-1 is failure") << "-1" << false << QTime();
    QTest::newRow("empty is failure") << "" << false << QTime();
}

void QueryServiceTest::connectSetsClock() {
    QFETCH(QString, timeReply);
    QFETCH(bool, connected);
    QFETCH(QTime, clock);
    QCOMPARE(Connect(*service_, *server_, Gbk(timeReply)), connected);
    const std::optional<QTime> expected = connected ? std::optional<QTime>(clock) : std::nullopt;
    QCOMPARE(service_->Clock().TimeOfDay(), expected);
    const auto action = remote::UnscrambleText(server_->Last().get_param_value("AC"), kKeys);
    // The connect exchange sends action "3" and no SQL field.
    QCOMPARE(action, std::optional<std::string>("3"));
    QVERIFY(!server_->Last().has_param("SQL"));
}

// Before any connect the prefix is empty. 下午 11:59:59 becomes 23:59:59, and one Tick wraps it to
// 0:0:0. The prefix follows the running clock, not the text of the connect reply.
void QueryServiceTest::statementCarriesClockTime() {
    QCOMPARE(service_->TimePrefix(), std::string{});
    QVERIFY(Connect(*service_, *server_, Gbk("2026-12-13 下午 11:59:59")));
    QCOMPARE(service_->TimePrefix(), Gbk("23:59:59☆々☆"));
    service_->Clock().Tick();
    QCOMPARE(service_->TimePrefix(), Gbk("0:0:0☆々☆"));
}

// An empty separator selects the default 々☆. The value is the piece after the first separator and
// before the next one: "々☆4.1々☆5.0" gives 4.1 and "x|y|z" gives y. A reply with no separator, or
// an empty one, gives empty text.
void QueryServiceTest::selectReplyCutIntoFirstValue_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("first");
    QTest::newRow("default separator") << "々☆4.1々☆5.0"
                                       << ""
                                       << "4.1";
    QTest::newRow("no rows") << "4.1"
                             << ""
                             << "";
    QTest::newRow("empty reply") << ""
                                 << ""
                                 << "";
    QTest::newRow("own separator") << "x|y|z"
                                   << "|"
                                   << "y";
}

void QueryServiceTest::selectReplyCutIntoFirstValue() {
    QFETCH(QString, reply);
    QFETCH(QString, separator);
    QFETCH(QString, first);
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    server_->Answer(Gbk(reply));
    std::optional<std::string> value;
    // The arguments are table, column, condition. The expected statement is "select zhuangtai from
    // sys where ...", prefixed with the clock time 9:0:0.
    service_->QueryFirstValue("sys", "zhuangtai", "gongneng='gonggao3'", separator.toStdString(), this,
                              [&](std::string text) { value = text; });
    QTRY_VERIFY(value.has_value());
    // The value arrives in GBK and is converted to UTF-8 only for comparing with the data row.
    QCOMPARE(QString::fromStdString(core::GbkToUtf8(*value)), first);
    const auto statement = remote::UnscrambleText(server_->Last().get_param_value("SQL"), kKeys);
    QCOMPARE(*statement, Gbk("9:0:0☆々☆select zhuangtai from sys where gongneng='gonggao3'"));
}

// The limit is 200 ms and the server answers after 1500 ms. The handler must run exactly once,
// with empty text. Once nothing is in flight, calls is checked again to show that the late reply
// was dropped.
void QueryServiceTest::timeLimitGivesEmptyAndDropsLateReply() {
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    service_->SetTimeLimit(200ms);
    server_->Answer(Gbk("々☆late"), 1500ms);
    int calls = 0;
    std::string reply = "unset";
    service_->RunSelect("sys", "zhuangtai", "gongneng='gonggao3'", this, [&](std::string text) {
        ++calls;
        reply = text;
    });
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
    QCOMPARE(reply, std::string{});
    QTRY_COMPARE(service_->RequestsInFlight(), 0);  // nothing left that could answer later
    QCOMPARE(calls, 1);
}

// The cap of 1000 bytes is inclusive: 1000 bytes are taken and 1001 are refused.
void QueryServiceTest::replyOverTheCapGivesEmpty_data() {
    QTest::addColumn<int>("replyBytes");
    QTest::addColumn<bool>("taken");
    QTest::newRow("below the cap") << 999 << true;
    QTest::newRow("at the cap") << 1000 << true;
    QTest::newRow("over the cap") << 1001 << false;
    QTest::newRow("far over the cap") << 4'000'000 << false;
}

void QueryServiceTest::replyOverTheCapGivesEmpty() {
    QFETCH(int, replyBytes);
    QFETCH(bool, taken);
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    service_->SetReplyCap(1000);
    // The code counts the GBK separator as 4 bytes, so sent is exactly replyBytes long. For
    // example, 1001 is 4 + 997 'x' bytes.
    const std::string sent = Gbk("々☆") + std::string(std::size_t(replyBytes) - 4, 'x');
    server_->Answer(sent);
    std::optional<std::string> reply;
    service_->RunQuery("select zuo from zuo where  n_id=6", this, [&](std::string text) { reply = text; });
    QTRY_VERIFY(reply.has_value());
    // A reply within the cap is passed back whole, not cut.
    QCOMPARE(*reply, taken ? sent : std::string{});
}

// Bytes arrive every 20 ms, so the connection is never idle. Only the overall 300 ms limit can end
// the wait, and it must give empty text well within the 10 s wait.
void QueryServiceTest::tricklingReplyEndsAtTheTimeLimit() {
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    service_->SetTimeLimit(300ms);  // bytes keep coming; only the overall limit ends the wait
    server_->Trickle();
    std::optional<std::string> reply;
    service_->RunQuery("select zuo from zuo where  n_id=6", this, [&](std::string text) { reply = text; });
    QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 10000);
    QCOMPARE(*reply, std::string{});
}

void QueryServiceTest::unreachableServiceGivesEmpty() {
    std::optional<bool> connected;
    service_->ConnectQueryService("http://127.0.0.1:1/shujuku/", "zororardata.asp", this,
                                  [&](bool ok) { connected = ok; });
    QTRY_VERIFY(connected.has_value());
    QVERIFY(!*connected);
    std::optional<std::string> reply;
    service_->RunQuery("select zuo from zuo where  n_id=6", this, [&](std::string text) { reply = text; });
    QTRY_VERIFY(reply.has_value());
    QCOMPARE(*reply, std::string{});
}

// The context is destroyed right after the request starts. The server still receives it and
// answers after 300 ms, yet the handler must not run once nothing is in flight.
void QueryServiceTest::handlerSkippedWhenContextIsGone() {
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    server_->Answer(Gbk("々☆4.1"), 300ms);
    const int before = server_->Requests();
    bool called = false;
    auto context = std::make_unique<QObject>();
    service_->RunSelect("sys", "zhuangtai", "gongneng='gonggao3'", context.get(), [&](std::string) { called = true; });
    context.reset();
    QTRY_COMPARE(server_->Requests(), before + 1);
    QTRY_COMPARE(service_->RequestsInFlight(), 0);  // the server has answered
    QVERIFY(!called);
}

// A service that refuses the time prefix even after the clock was set again ("-1") is a
// failure the caller can tell from an empty list: one new server time, one repeat, no more.
void QueryServiceTest::stampRefusedTwiceIsAFailure() {
    // After connecting, every answer is "-1". Select reports failure as nullopt, unlike RunQuery's
    // empty string.
    QVERIFY(Connect(*service_, *server_, Gbk("2014-3-8 上午 09:00:00")));
    const int before = server_->Requests();
    server_->Answer("-1");
    std::optional<std::optional<std::string>> reply;
    service_->Select("zuo", "zuo", " n_id=6", this, [&](std::optional<std::string> text) { reply = text; });
    QTRY_VERIFY(reply.has_value());
    QVERIFY(!reply->has_value());
    QCOMPARE(server_->Requests(), before + 2);  // the statement, then the server time, which fails
    // Even after the failed second clock setting, RunQuery still calls back, with empty text.
    std::optional<std::string> text;
    service_->RunQuery("select zuo from zuo where  n_id=6", this, [&](std::string t) { text = t; });
    QTRY_VERIFY(text.has_value());
    QCOMPARE(*text, std::string{});
}

QTEST_GUILESS_MAIN(QueryServiceTest)
#include "query_service_test.moc"
