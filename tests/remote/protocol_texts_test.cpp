// The texts of the query protocol: time prefix, server time, service address, reply rows
// and the statements the program sends.
#include <QTest>

#include "core/text.h"
#include "gbk_test_text.h"
#include "remote/query_url.h"
#include "remote/reply_rows.h"
#include "remote/server_time.h"
#include "remote/statements.h"
#include "remote/time_prefix.h"

using namespace qiming;

namespace {

// Turns GBK text from the protocol helpers into a QString for comparison with UTF-8 literals.
QString Unicode(const std::string& gbk) { return QString::fromStdString(core::GbkToUtf8(gbk)); }

}  // namespace

class ProtocolTextsTest : public QObject {
    Q_OBJECT
private slots:
    void timePrefix_data();
    void timePrefix();
    void timePrefixOfUnsetClockIsEmpty();
    void splitTimePrefix_data();
    void splitTimePrefix();
    void readServerTime_data();
    void readServerTime();
    void serverTimeRoundTrip_data();
    void serverTimeRoundTrip();
    void serviceUrl_data();
    void serviceUrl();
    void replyRows_data();
    void replyRows();
    void rowMarkerEncodings();
    void statements_data();
    void statements();
    void poetIdMustBeWholeNumber_data();
    void poetIdMustBeWholeNumber();
};

void ProtocolTextsTest::timePrefix_data() {
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<QString>("expected");
    // Hours, minutes and seconds are written without leading zeros and followed by ☆々☆, so 9:00:07
    // becomes 9:0:7☆々☆.
    QTest::newRow("afternoon") << QTime(13, 5, 0) << "13:5:0☆々☆";
    QTest::newRow("morning, no leading zeros") << QTime(9, 0, 7) << "9:0:7☆々☆";
    QTest::newRow("midnight") << QTime(0, 0, 0) << "0:0:0☆々☆";
}

void ProtocolTextsTest::timePrefix() {
    QFETCH(QTime, clock);
    QFETCH(QString, expected);
    QCOMPARE(Unicode(remote::TimePrefixOf(clock)), expected);
}

// With no clock set, there is no prefix at all.
void ProtocolTextsTest::timePrefixOfUnsetClockIsEmpty() { QCOMPARE(remote::TimePrefixOf(std::nullopt), std::string{}); }

void ProtocolTextsTest::splitTimePrefix_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("statement");
    // The split gives the time and the statement that follows the marker.
    QTest::newRow("prefixed") << "13:5:0☆々☆select 1" << true << QTime(13, 5, 0) << "select 1";
    QTest::newRow("no prefix") << "select 1" << false << QTime() << "";
    // The text must start with a valid time of day, so hour 25, or any words before the time, make
    // the split fail.
    QTest::newRow("hour 25") << "25:0:0☆々☆select 1" << false << QTime() << "";
    QTest::newRow("words before the time") << "x 1:2:3☆々☆select 1" << false << QTime() << "";
}

void ProtocolTextsTest::splitTimePrefix() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QTime, time);
    QFETCH(QString, statement);
    const auto split = remote::SplitTimePrefix(Gbk(text));
    QCOMPARE(split.has_value(), valid);
    if (valid) {
        QCOMPARE(split->timeOfDay, time);
        QCOMPARE(Unicode(split->statement), statement);
    }
}

void ProtocolTextsTest::readServerTime_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QDateTime>("expected");
    // 下午 adds 12 to the hours 1 to 11, so 01:05:02 reads as 13:05:02.
    QTest::newRow("下午 01:05:02 is 13:05:02")
        << "2014-3-8 下午 01:05:02" << true << QDateTime(QDate(2014, 3, 8), QTime(13, 5, 2));
    QTest::newRow("上午 01:05:02 is 1:05:02")
        << "2014-3-8 上午 01:05:02" << true << QDateTime(QDate(2014, 3, 8), QTime(1, 5, 2));
    // Hour 12 is the exception: with 下午 it stays 12, and with 上午 it becomes 0.
    QTest::newRow("下午 12 is noon") << "2014/3/8 下午 12:30:00" << true << QDateTime(QDate(2014, 3, 8), QTime(12, 30));
    QTest::newRow("上午 12 is midnight") << "2014/3/8 上午 12:30:00" << true
                                         << QDateTime(QDate(2014, 3, 8), QTime(0, 30));
    // Dates with dashes or slashes, with or without leading zeros, are read, and so are 24-hour
    // times without a half-day word.
    QTest::newRow("twenty-four hours") << "2014/03/08 21:00:09" << true
                                       << QDateTime(QDate(2014, 3, 8), QTime(21, 0, 9));
    // The failure text -1 and an empty reply give no time.
    QTest::newRow("failure text") << "-1" << false << QDateTime();
    QTest::newRow("empty") << "" << false << QDateTime();
    // An hour above 12 together with a half-day word is refused rather than read as a 24-hour
    // time.
    QTest::newRow("下午 hour 13") << "2014-3-8 下午 13:00:00" << false << QDateTime();
}

void ProtocolTextsTest::readServerTime() {
    QFETCH(QString, reply);
    QFETCH(bool, readable);
    QFETCH(QDateTime, expected);
    const auto moment = remote::ParseServerTime(Gbk(reply));
    QCOMPARE(moment.has_value(), readable);
    if (readable)
        QCOMPARE(*moment, expected);
}

void ProtocolTextsTest::serverTimeRoundTrip_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1));
    QTest::newRow("morning") << QDateTime(QDate(2026, 1, 2), QTime(9, 8, 7));
    QTest::newRow("noon") << QDateTime(QDate(2026, 1, 2), QTime(12, 0, 0));
    QTest::newRow("evening") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
}

void ProtocolTextsTest::serverTimeRoundTrip() {
    QFETCH(QDateTime, moment);
    const std::string reply = remote::FormatServerTime(moment);
    // Formatting writes 上午 before noon and 下午 from 12:00 on, so the noon and just-past-midnight
    // rows test both sides of the hour-12 rule.
    const QString half = moment.time().hour() < 12 ? QStringLiteral("上午") : QStringLiteral("下午");
    QVERIFY2(Unicode(reply).contains(half), reply.c_str());
    // Parsing the formatted text must give back the same moment.
    QCOMPARE(remote::ParseServerTime(reply), std::optional<QDateTime>(moment));
}

void ProtocolTextsTest::serviceUrl_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    // A missing final slash is added before the script name, so /shujuku becomes
    // /shujuku/zororardata.asp.
    QTest::newRow("final slash added") << "http://example.org/shujuku"
                                       << "example.org" << 80 << "/shujuku/zororardata.asp";
    // QUrl gives the host in lower case.
    QTest::newRow("capital host and port 8080") << "http://WWW.EXAMPLE.ORG:8080/shujuku/"
                                                << "www.example.org" << 8080 << "/shujuku/zororardata.asp";
    QTest::newRow("without http://") << "127.0.0.1:5000/shujuku/"
                                     << "127.0.0.1" << 5000 << "/shujuku/zororardata.asp";
    // QUrl::port() returns -1 when no port is set, so 80 here shows the port is filled in
    // explicitly.
    QTest::newRow("host only") << "http://example.org"
                               << "example.org" << 80 << "/zororardata.asp";
}

void ProtocolTextsTest::serviceUrl() {
    QFETCH(QString, base);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, path);
    const QUrl url = remote::QueryServiceUrl(base.toStdString());
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), host);
    QCOMPARE(url.port(), port);
    QCOMPARE(url.path(), path);
}

void ProtocolTextsTest::replyRows_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("rows");
    // Rows exist only after a marker, so text without one gives no rows.
    QTest::newRow("no marker, no rows") << "李白杜甫" << QStringList{};
    QTest::newRow("empty reply") << "" << QStringList{};
    QTest::newRow("two values") << "々☆李白々☆杜甫" << QStringList{"李白", "杜甫"};
    QTest::newRow("text before the first marker is dropped") << "head々☆李白" << QStringList{"李白"};
    // Two markers in a row give an empty value, and that value is kept.
    QTest::newRow("empty value kept") << "々☆々☆杜甫" << QStringList{"", "杜甫"};
}

void ProtocolTextsTest::replyRows() {
    QFETCH(QString, reply);
    QFETCH(QStringList, rows);
    QStringList found;
    for (const auto& row : remote::SplitReplyRows(Gbk(reply)))
        found << Unicode(row);
    QCOMPARE(found, rows);
    // FirstReplyValue gives the first row, or an empty text when there is none, which matches
    // QStringList::value(0) on an empty list.
    QCOMPARE(Unicode(remote::FirstReplyValue(Gbk(reply))), rows.value(0));
}

void ProtocolTextsTest::rowMarkerEncodings() {
    // The GBK marker constant must equal the UTF-8 constant converted to GBK, so both encodings
    // hold the same marker.
    QCOMPARE(Gbk(QString::fromUtf8(remote::kRowMarkerUtf8.data())), std::string(remote::kRowMarker));
}

void ProtocolTextsTest::statements_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("expected");
    // Empty fields become * and an empty condition leaves out the where clause.
    QTest::newRow("no fields, no condition") << "sys"
                                             << ""
                                             << ""
                                             << "select * from sys";
    QTest::newRow("no fields, condition") << "sys"
                                          << ""
                                          << "gongneng='gonggao3'"
                                          << "select * from sys where gongneng='gonggao3'";
    QTest::newRow("fields, no condition") << "zuo"
                                          << "zuo"
                                          << ""
                                          << "select zuo from zuo";
    // The two blanks before n_id and id2 come from the condition helpers and must match what the
    // service accepts exactly.
    QTest::newRow("poets: two blanks before n_id")
        << "zuo"
        << "zuo" << QString::fromStdString(remote::DynastyCondition(6)) << "select zuo from zuo where  n_id=6";
    QTest::newRow("titles: two blanks before id2")
        << "poem"
        << "title" << QString::fromStdString(*remote::PoetTitlesCondition(6, "80"))
        << "select title from poem where id1= 6 and  id2= 80";
    // Each quote of the title is doubled inside the literal.
    QTest::newRow("poem text: quotes doubled") << "poem"
                                               << "content" << Unicode(remote::PoemTextCondition(Gbk("O'Brien's 石")))
                                               << "select content from poem where  title like '%O''Brien''s 石%'";
    QTest::newRow("poem text of a poet: exact title, quotes doubled")
        << "poem"
        << "content" << Unicode(*remote::PoetPoemTextCondition(Gbk("O'Brien's 石"), "80"))
        << "select content from poem where id2= 80 and title='O''Brien''s 石'";
    QTest::newRow("latest version") << "sys"
                                    << "zhuangtai" << QString::fromStdString(remote::NoticeCondition("gonggao3"))
                                    << "select zhuangtai from sys where gongneng='gonggao3'";
}

void ProtocolTextsTest::statements() {
    QFETCH(QString, table);
    QFETCH(QString, fields);
    QFETCH(QString, condition);
    QFETCH(QString, expected);
    QCOMPARE(Unicode(remote::SelectStatement(Gbk(table), Gbk(fields), Gbk(condition))), expected);
}

void ProtocolTextsTest::poetIdMustBeWholeNumber_data() {
    QTest::addColumn<QString>("poetId");
    QTest::addColumn<bool>("sent");
    // Both condition builders return no value unless the poet id is a whole number like 80; empty,
    // negative, decimal and injected ids give no condition and so no statement.
    QTest::newRow("number") << "80" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("injection") << "1 or 1=1" << false;
    QTest::newRow("decimal") << "1.5" << false;
}

void ProtocolTextsTest::poetIdMustBeWholeNumber() {
    QFETCH(QString, poetId);
    QFETCH(bool, sent);
    QCOMPARE(remote::PoetTitlesCondition(6, poetId.toStdString()).has_value(), sent);
    QCOMPARE(remote::PoetPoemTextCondition("x", poetId.toStdString()).has_value(), sent);
}

QTEST_APPLESS_MAIN(ProtocolTextsTest)
#include "protocol_texts_test.moc"
