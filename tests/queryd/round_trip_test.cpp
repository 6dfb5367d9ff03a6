// The query client and the in-process service on 127.0.0.1 with the fixture database:
// the statements of the poetry page and the update check end to end, hostile request
// bodies straight over HTTP, and the choice between a configured and the embedded service.
#include <httplib.h>

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include "core/text.h"
#include "fixture_database.h"
#include "queryd/embedded_service.h"
#include "queryd/request_handler.h"
#include "queryd/service_endpoint.h"
#include "remote/query_service.h"
#include "remote/reply_rows.h"
#include "remote/scrambler.h"
#include "remote/statements.h"
#include "remote/time_prefix.h"

#include "queryd_test_support.h"

using namespace qiming;

using namespace queryd_test;

// Every slot but statementsAfterAPause shares one embedded service and one connected client, both
// set up once in initTestCase; statementsAfterAPause starts its own server so it can move that
// server's clock.
class RoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void poetryPageStatements_data();
    void poetryPageStatements();
    void hostileBodies_data();
    void hostileBodies();
    void stalePrefixToldApart();
    void oversizedBodyRefusedUnread();
    void otherPathsAndMethodsRefused();
    void endpointChoice();
    void statementsAfterAPause();

private:
    std::string Select(const std::string& table, const std::string& fields, const std::string& condition);
    std::string ScriptPath() const;

    // Holds the fixture database file for the whole run; endpointChoice also uses it as a folder
    // that holds that file.
    QTemporaryDir dir_;
    std::unique_ptr<queryd::EmbeddedQueryService> service_;
    // Connected in initTestCase, so its clock is already set from the service when
    // hostileBodies_data reads its time prefix.
    std::unique_ptr<remote::QueryService> client_;
    // Posts bodies straight to the service without the client's scrambling and prefixing, so
    // hostile and malformed requests can be built by hand.
    std::unique_ptr<httplib::Client> raw_;
};

void RoundTripTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(queryd::testing::WriteFixtureDatabase(dir_.filePath(queryd::kPoemsFileName)));
    service_ = queryd::StartEmbeddedQueryService(dir_.filePath(queryd::kPoemsFileName), kKeys);
    QVERIFY(service_);
    QVERIFY(service_->BaseUrl().starts_with("http://127.0.0.1:"));
    QVERIFY(service_->BaseUrl().ends_with("/shujuku/"));

    client_ = std::make_unique<remote::QueryService>();
    client_->SetQueryKeyList(kKeys);
    std::optional<bool> connected;
    // The result arrives through the callback only while the event loop runs; QTRY_VERIFY spins
    // the loop until the callback has set connected.
    client_->ConnectQueryService(service_->BaseUrl(), "zororardata.asp", this, [&](bool ok) { connected = ok; });
    QTRY_VERIFY(connected.has_value());
    QVERIFY(*connected);
    // A successful connect leaves the client's clock set from the service, which the time prefixes
    // of later tests need.
    QVERIFY(client_->Clock().TimeOfDay().has_value());

    const QUrl base(QString::fromStdString(service_->BaseUrl()));
    // Only the port is taken from the base URL; ScriptPath adds the path to each request.
    raw_ = std::make_unique<httplib::Client>("127.0.0.1", base.port());
}

void RoundTripTest::cleanupTestCase() {
    // Torn down in the reverse order of creation, so neither client outlives the service it talks
    // to.
    raw_.reset();
    client_.reset();
    service_.reset();
}

std::string RoundTripTest::Select(const std::string& table, const std::string& fields, const std::string& condition) {
    std::optional<std::string> reply;
    // RunSelect answers asynchronously; qWaitFor keeps the event loop running for up to 10 s until
    // the callback has stored the reply.
    client_->RunSelect(table, fields, condition, this, [&](std::string text) { reply = text; });
    if (!QTest::qWaitFor([&] { return reply.has_value(); }, 10000))
        return "timed out";
    return *reply;
}

std::string RoundTripTest::ScriptPath() const {
    return QUrl(QString::fromStdString(service_->BaseUrl())).path().toStdString() + "zororardata.asp";
}

void RoundTripTest::poetryPageStatements_data() {
    // Each row holds a statement as the poetry page builds it through the condition helpers, and
    // the rows the fixture database must give back.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("poets of 唐") << "zuo"
                                 << "zuo" << QString::fromStdString(remote::DynastyCondition(6))
                                 << QStringList{"李白", "杜甫"};
    QTest::newRow("their identifiers") << "zuo"
                                       << "z_id" << QString::fromStdString(remote::DynastyCondition(6))
                                       << QStringList{"1", "2"};
    QTest::newRow("no poets of 元") << "zuo"
                                    << "zuo" << QString::fromStdString(remote::DynastyCondition(8)) << QStringList{};
    QTest::newRow("titles of 李白") << "poem"
                                    << "title" << QString::fromStdString(*remote::PoetTitlesCondition(6, "1"))
                                    << QStringList{"静夜思", "独坐敬亭山"};
    // PoemTextCondition works in GBK, so the condition is turned into UTF-8 for the QString
    // column, and the test slot turns it back into GBK.
    QTest::newRow("text of 静夜思") << "poem"
                                    << "content"
                                    << QString::fromStdString(core::GbkToUtf8(remote::PoemTextCondition(Gbk("静夜思"))))
                                    << QStringList{"床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。"};
    // The condition doubles each quote of the title; the service undoes the doubling and matches
    // the title with its quotes as plain text.
    QTest::newRow("title with quotes") << "poem"
                                       << "content"
                                       << QString::fromStdString(
                                              core::GbkToUtf8(remote::PoemTextCondition(Gbk("O'Brien's 石"))))
                                       << QStringList{"山中石在"};
    // The like pattern matches the 水调歌头 of both poets, three contents in all; the next row narrows
    // them to two with poet 3.
    QTest::newRow("title shared by two poets, title alone")
        << "poem"
        << "content" << QString::fromStdString(core::GbkToUtf8(remote::PoemTextCondition(Gbk("水调歌头"))))
        << QStringList{"九金增宋重，八玉变秦余。", "明月几时有？把酒问青天。", "落日绣帘卷，亭下水连空。"};
    QTest::newRow("title shared by two poets, 苏轼's")
        << "poem"
        << "content" << QString::fromStdString(core::GbkToUtf8(*remote::PoetPoemTextCondition(Gbk("水调歌头"), "3")))
        << QStringList{"明月几时有？把酒问青天。", "落日绣帘卷，亭下水连空。"};
    QTest::newRow("numbers of 苏轼's poems")
        << "poem"
        << "id" << QString::fromStdString(*remote::PoetTitlesCondition(7, "3")) << QStringList{"6", "7"};
    QTest::newRow("苏轼's second 水调歌头 by its number")
        << "poem"
        << "content" << QString::fromStdString(*remote::PoemNumberCondition("7"))
        << QStringList{"落日绣帘卷，亭下水连空。"};
    QTest::newRow("no poem of that number")
        << "poem"
        << "content" << QString::fromStdString(*remote::PoemNumberCondition("99")) << QStringList{};
    // An exact title paired with a poet who has no poem of that title gives no rows, not another
    // poet's poem.
    QTest::newRow("title of another poet")
        << "poem"
        << "content" << QString::fromStdString(core::GbkToUtf8(*remote::PoetPoemTextCondition(Gbk("静夜思"), "3")))
        << QStringList{};
    QTest::newRow("latest version") << "sys"
                                    << "zhuangtai" << QString::fromStdString(remote::NoticeCondition("gonggao3"))
                                    << QStringList{"4.1"};
    // Empty fields and an empty condition build "select * from sys", which fits none of the
    // accepted statement shapes, so the reply holds no rows.
    QTest::newRow("statement outside the list") << "sys"
                                                << ""
                                                << "" << QStringList{};
}

void RoundTripTest::poetryPageStatements() {
    QFETCH(QString, table);
    QFETCH(QString, fields);
    QFETCH(QString, condition);
    QFETCH(QStringList, rows);
    // Every column is converted to GBK before sending, because the client sends GBK text.
    QCOMPARE(Rows(Select(Gbk(table), Gbk(fields), Gbk(condition))), rows);
}

void RoundTripTest::hostileBodies_data() {
    QTest::addColumn<QByteArray>("body");
    // Runs after initTestCase, so this prefix carries the service's current time; every row except
    // the one without a prefix is refused for its statement alone.
    const std::string prefix = client_->TimePrefix();
    // Scrambles both fields with the shared keys as the client does, so the service can unscramble
    // them and must judge the statement itself.
    const auto form = [](const std::string& action, const std::string& sql) {
        return QByteArray::fromStdString("AC=" + remote::ScrambleText(action, kKeys) +
                                         "&SQL=" + remote::ScrambleText(sql, kKeys));
    };
    QTest::newRow("stacked statements") << form("2", prefix + "select zuo from zuo where  n_id=6; delete from zuo");
    QTest::newRow("union") << form("2", prefix + "select zuo from zuo where  n_id=6 union select zhuangtai from sys");
    QTest::newRow("comment") << form("2", prefix + "select zuo from zuo where  n_id=6 /* x */");
    QTest::newRow("quote breaking out of the title")
        << form("2", prefix + "select content from poem where  title like '%' or '1'='1%'");
    QTest::newRow("statement without prefix") << form("2", "select zhuangtai from sys where gongneng='gonggao3'");
    // Only the action is scrambled; the SQL field is text that does not unscramble.
    QTest::newRow("bad scrambling") << QByteArray::fromStdString("AC=" + remote::ScrambleText("2", kKeys) +
                                                                 "&SQL=1A2A3");
    QTest::newRow("plain SQL") << QByteArray("AC=2&SQL=select * from sys");
    QTest::newRow("no fields") << QByteArray("hello");
}

void RoundTripTest::hostileBodies() {
    QFETCH(QByteArray, body);
    const auto result = raw_->Post(ScriptPath(), body.toStdString(), "application/x-www-form-urlencoded");
    QVERIFY(result);
    // A refused request gets status 200 and an empty body, the same answer as a statement with no
    // rows.
    QCOMPARE(result->status, 200);
    QCOMPARE(result->body, std::string{});
}

void RoundTripTest::stalePrefixToldApart() {
    // A prefix three hours ahead of the client's clock, which was set from the service;
    // QTime::addSecs wraps past midnight, so 22:30 becomes 1:30 and is still three hours off.
    const std::string sql = remote::TimePrefixOf(client_->Clock().TimeOfDay()->addSecs(3 * 3600)) +
                            "select zhuangtai from sys where gongneng='gonggao3'";
    const std::string body = "AC=" + remote::ScrambleText("2", kKeys) + "&SQL=" + remote::ScrambleText(sql, kKeys);
    const auto result = raw_->Post(ScriptPath(), body, "application/x-www-form-urlencoded");
    QVERIFY(result);
    // A stale prefix gets the kStaleStampReply text, not the empty reply that hostile bodies get,
    // so the client can tell the two apart.
    QCOMPARE(result->body, std::string(queryd::kStaleStampReply));
}

void RoundTripTest::oversizedBodyRefusedUnread() {
    // An SQL field of 70 * 1024 = 71680 digits makes the body larger than the service accepts.
    const std::string body = "AC=" + remote::ScrambleText("3", kKeys) + "&SQL=" + std::string(70 * 1024, '1');
    const auto result = raw_->Post(ScriptPath(), body, "application/x-www-form-urlencoded");
    QVERIFY(result);
    // Refused with 413 and no body, not with the usual 200 and an empty body.
    QCOMPARE(result->status, 413);
    QCOMPARE(result->body, std::string{});
}

void RoundTripTest::otherPathsAndMethodsRefused() {
    const std::string body = "AC=" + remote::ScrambleText("3", kKeys);
    // A POST to another path under /shujuku/ gets 404; only the script path is served.
    const auto otherPath = raw_->Post("/shujuku/other.asp", body, "application/x-www-form-urlencoded");
    QVERIFY(otherPath);
    QCOMPARE(otherPath->status, 404);
    // The same fields sent as a GET query string get neither a 200 nor a body.
    const auto get = raw_->Get(ScriptPath() + "?" + body);
    QVERIFY(get);
    QVERIFY(get->status != 200);
    QCOMPARE(get->body, std::string{});
}

void RoundTripTest::endpointChoice() {
    data::DeploySettings settings = data::DefaultDeploySettings();
    settings.remoteHost = QStringLiteral("Query.Example.org:8080");
    const auto configured = queryd::ResolveServiceEndpoint(dir_.path(), settings);
    QCOMPARE(configured.baseAddress, std::string("http://Query.Example.org:8080/shujuku/"));
    QVERIFY(!configured.embedded);

    settings.remoteHost.clear();
    // Without a remote host, the fixture database in dir_ starts an embedded service, and its base
    // URL becomes the base address.
    const auto embedded = queryd::ResolveServiceEndpoint(dir_.path(), settings);
    QVERIFY(embedded.embedded);
    QCOMPARE(embedded.baseAddress, embedded.embedded->BaseUrl());

    QTemporaryDir empty;
    // A folder without the database file gives neither an embedded service nor an address.
    const auto none = queryd::ResolveServiceEndpoint(empty.path(), settings);
    QVERIFY(!none.embedded);
    QCOMPARE(none.baseAddress, std::string{});
}

// The client's service clock stands still while the machine sleeps or the program is
// stopped, and the system time may be set meanwhile; the server's clock moves on. After
// eleven minutes the next poets request still gets its rows: the client sets its clock
// from the server again and repeats the statement.
void RoundTripTest::statementsAfterAPause() {
    const queryd::PoemDatabase database(dir_.filePath(queryd::kPoemsFileName));
    const QDateTime start(QDate(2026, 12, 13), QTime(13, 5, 0));
    std::atomic<qint64> pausedSeconds{0};
    // The handler's clock is start plus pausedSeconds, so the test can move the server's time
    // while the client's stays put; it is atomic because the server thread reads it while the test
    // thread writes it.
    const queryd::RequestHandler handler(database, kKeys, [&] { return start.addSecs(pausedSeconds.load()); });
    httplib::Server server;
    server.Post("/shujuku/zororardata.asp", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(handler.Handle(request.get_param_value("AC"), request.get_param_value("SQL")).Text(),
                             "text/html");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // Stops and joins the server on every way out, including a failed QVERIFY that returns early.
    const auto stop = qScopeGuard([&] {
        server.stop();
        serving.join();
    });

    remote::QueryService client;
    client.SetQueryKeyList(kKeys);
    std::optional<bool> connected;
    // Connecting sets the client's clock from this server, to 13:05:00.
    client.ConnectQueryService("http://127.0.0.1:" + std::to_string(port) + "/shujuku/", "zororardata.asp", this,
                               [&](bool ok) { connected = ok; });
    QTRY_VERIFY(connected.has_value());
    QVERIFY(*connected);

    // 11 * 60 = 660 seconds moves the server to 13:16:00 while the client's clock stays near
    // 13:05, so the client's first prefix is stale.
    pausedSeconds = 11 * 60;
    // The outer optional is set once the callback runs; the inner one holds a value only when the
    // service gave an answer.
    std::optional<std::optional<std::string>> reply;
    client.Select("zuo", "zuo", remote::DynastyCondition(6), this,
                  [&](std::optional<std::string> text) { reply = text; });
    QTRY_VERIFY(reply.has_value());
    QVERIFY(reply->has_value());
    QCOMPARE(Rows(**reply), (QStringList{"李白", "杜甫"}));
    // The client's clock now reads 13:16:00 within 5 s, which shows it was set from the server
    // again.
    QVERIFY(queryd::IsWithinTolerance(*client.Clock().TimeOfDay(), QTime(13, 16, 0), std::chrono::seconds(5)));
}

QTEST_GUILESS_MAIN(RoundTripTest)
#include "round_trip_test.moc"
