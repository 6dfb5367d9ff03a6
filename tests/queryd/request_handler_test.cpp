// One request of the protocol against the fixture database: answers to the client's
// statements, the time-prefix window, server time, and refused requests.
#include <QTemporaryDir>
#include <QTest>

#include "core/text.h"
#include "fixture_database.h"
#include "queryd/request_handler.h"
#include "remote/reply_rows.h"
#include "remote/scrambler.h"
#include "remote/server_time.h"
#include "remote/time_prefix.h"

#include "queryd_test_support.h"

using namespace qiming;

using namespace queryd_test;

class RequestHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersStatements_data();
    void answersStatements();
    void serverTime();
    void refusesBadRequests_data();
    void refusesBadRequests();
    void repeatedStatementsAreAnsweredFromTheCache();

private:
    QTemporaryDir dir_;
    std::unique_ptr<queryd::PoemDatabase> database_;
};

void RequestHandlerTest::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("poems.db"));
    QVERIFY(queryd::testing::WriteFixtureDatabase(path));
    database_ = std::make_unique<queryd::PoemDatabase>(path);
    QVERIFY(database_->IsUsable());
}

void RequestHandlerTest::answersStatements_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QTime>("prefix");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("rows");
    const QTime now(13, 5, 0);
    QTest::newRow("poet names") << "select zuo from zuo where  n_id=6" << now << now << true
                                << QStringList{"李白", "杜甫"};
    QTest::newRow("poet ids in the same order")
        << "select z_id from zuo where  n_id=6" << now << now << true << QStringList{"1", "2"};
    QTest::newRow("titles of a poet") << "select title from poem where id1= 6 and  id2= 1" << now << now << true
                                      << QStringList{"静夜思", "独坐敬亭山"};
    QTest::newRow("poet of another dynasty")
        << "select title from poem where id1= 7 and  id2= 1" << now << now << true << QStringList{};
    QTest::newRow("poem text by part of the title")
        << "select content from poem where  title like '%夜思%'" << now << now << true
        << QStringList{"床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。"};
    QTest::newRow("title with quotes") << "select content from poem where  title like '%O''Brien''s%'" << now << now
                                       << true << QStringList{"山中石在"};
    QTest::newRow("quoted injection finds nothing")
        << "select content from poem where  title like '%x'' or ''1''=''1%'" << now << now << true << QStringList{};
    QTest::newRow("latest version") << "select zhuangtai from sys where gongneng='gonggao3'" << now << now << true
                                    << QStringList{"4.1"};
    QTest::newRow("download address") << "select zhuangtai from sys where gongneng='gonggao4'" << now << now << true
                                      << QStringList{queryd::testing::kFixtureHomePage};
    QTest::newRow("prefix nine minutes behind") << "select zhuangtai from sys where gongneng='gonggao3'"
                                                << QTime(12, 56, 0) << now << true << QStringList{"4.1"};
    QTest::newRow("prefix eleven minutes behind")
        << "select zhuangtai from sys where gongneng='gonggao3'" << QTime(12, 54, 0) << now << false << QStringList{};
    QTest::newRow("prefix eleven minutes ahead")
        << "select zhuangtai from sys where gongneng='gonggao3'" << QTime(13, 16, 0) << now << false << QStringList{};
    QTest::newRow("prefix across midnight") << "select zhuangtai from sys where gongneng='gonggao3'" << QTime(0, 3, 0)
                                            << QTime(23, 58, 0) << true << QStringList{"4.1"};
    QTest::newRow("no prefix") << "select zhuangtai from sys where gongneng='gonggao3'" << QTime() << now << false
                               << QStringList{};
    QTest::newRow("stacked statement") << "select zuo from zuo where  n_id=6; drop table zuo" << now << now << false
                                       << QStringList{};
    QTest::newRow("union") << "select zuo from zuo where  n_id=6 union select zhuangtai from sys" << now << now << false
                           << QStringList{};
    QTest::newRow("comment") << "select zuo from zuo where  n_id=6 --" << now << now << false << QStringList{};
    QTest::newRow("unquoted quote in the title")
        << "select content from poem where  title like '%' or 1=1 or title like '%'" << now << now << false
        << QStringList{};
}

void RequestHandlerTest::answersStatements() {
    QFETCH(QString, statement);
    QFETCH(QTime, prefix);
    QFETCH(QTime, now);
    QFETCH(bool, answered);
    QFETCH(QStringList, rows);
    const queryd::RequestHandler handler(*database_, kKeys, [now] { return QDateTime(QDate(2026, 12, 13), now); });
    const std::string text =
        remote::TimePrefixOf(prefix.isValid() ? std::optional(prefix) : std::nullopt) + Gbk(statement);
    const queryd::RequestOutcome outcome =
        handler.Handle(remote::ScrambleText("2", kKeys), remote::ScrambleText(text, kKeys));
    QCOMPARE(outcome.note.starts_with("refused"), !answered);
    QCOMPARE(Rows(outcome.Text()), rows);
    // A stale time prefix is told apart, so that the client can set its clock and repeat.
    const bool stale = prefix.isValid() && !queryd::IsWithinTolerance(prefix, now);
    if (!answered)
        QCOMPARE(outcome.Text(), stale ? std::string(queryd::kStaleStampReply) : std::string{});
}

void RequestHandlerTest::serverTime() {
    const QDateTime now(QDate(2014, 3, 8), QTime(13, 5, 2));
    const queryd::RequestHandler handler(*database_, kKeys, [now] { return now; });
    const queryd::RequestOutcome outcome = handler.Handle(remote::ScrambleText("3", kKeys), {});
    QCOMPARE(outcome.Text(), Gbk("2014-3-8 下午 01:05:02"));
    QCOMPARE(remote::ParseServerTime(outcome.Text()), std::optional<QDateTime>(now));
}

void RequestHandlerTest::refusesBadRequests_data() {
    QTest::addColumn<QString>("ac");
    QTest::addColumn<QString>("sql");
    const QString prefixed = QStringLiteral("13:5:0☆々☆select zuo from zuo where  n_id=6");
    const auto scrambled = [](const QString& text, const char* keys) {
        return QString::fromStdString(remote::ScrambleText(Gbk(text), keys));
    };
    QTest::newRow("no fields") << ""
                               << "";
    QTest::newRow("action in the clear") << "2" << scrambled(prefixed, kKeys);
    QTest::newRow("unknown action") << scrambled("7", kKeys) << scrambled(prefixed, kKeys);
    QTest::newRow("statement in the clear") << scrambled("2", kKeys) << prefixed;
    QTest::newRow("statement scrambled with other keys")
        << scrambled("2", kKeys) << scrambled(prefixed, "01,02,03,04,05,06");
    QTest::newRow("missing statement") << scrambled("2", kKeys) << "";
    QTest::newRow("broken number") << scrambled("2", kKeys) << "12A-A";
}

void RequestHandlerTest::refusesBadRequests() {
    QFETCH(QString, ac);
    QFETCH(QString, sql);
    const queryd::RequestHandler handler(*database_, kKeys,
                                         [] { return QDateTime(QDate(2026, 12, 13), QTime(13, 5, 0)); });
    const queryd::RequestOutcome outcome = handler.Handle(ac.toStdString(), sql.toStdString());
    QCOMPARE(outcome.Text(), std::string{});
    QVERIFY2(outcome.note.starts_with("refused"), outcome.note.c_str());
}

void RequestHandlerTest::repeatedStatementsAreAnsweredFromTheCache() {
    const QTime now(13, 5, 0);
    const queryd::RequestHandler handler(*database_, kKeys, [now] { return QDateTime(QDate(2026, 12, 13), now); });
    const auto ask = [&](const QString& statement) {
        return handler.Handle(remote::ScrambleText("2", kKeys),
                              remote::ScrambleText(remote::TimePrefixOf(now) + Gbk(statement), kKeys));
    };
    const QString poets = QStringLiteral("select zuo from zuo where  n_id=6");
    const queryd::RequestOutcome first = ask(poets);
    QVERIFY(!first.note.ends_with("cached"));
    const std::size_t bytes = handler.Cache().Bytes();
    QVERIFY(bytes >= first.Text().size());
    const queryd::RequestOutcome second = ask(poets);
    QVERIFY(second.note.ends_with("cached"));
    QCOMPARE(second.Text(), first.Text());
    QCOMPARE(second.reply.get(), first.reply.get());  // the cache's own bytes, not a copy
    QCOMPARE(handler.Cache().Bytes(), bytes);
    // Another dynasty is another key; a refused statement and an empty answer are not kept.
    QCOMPARE(Rows(ask(QStringLiteral("select zuo from zuo where  n_id=7")).Text()), (QStringList{"苏轼", "毛滂"}));
    QVERIFY(ask(QStringLiteral("select zuo from zuo where  n_id=6; drop table zuo")).note.starts_with("refused"));
    QVERIFY(ask(QStringLiteral("select zuo from zuo where  n_id=8")).Text().empty());
    QCOMPARE(handler.Cache().Entries(), std::size_t(2));
}

QTEST_GUILESS_MAIN(RequestHandlerTest)
#include "request_handler_test.moc"
