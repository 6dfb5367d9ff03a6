// The statements the service accepts, and hostile ones it refuses.
#include <QTest>

#include "core/text.h"
#include "queryd/statement_whitelist.h"

using namespace qiming;
using queryd::QueryShape;

// MatchStatement takes a GBK statement and returns a parsed query only when the statement fits one
// of the accepted shapes exactly, blanks and letter case included.
class StatementWhitelistTest : public QObject {
    Q_OBJECT
private slots:
    void acceptsTheClientsStatements_data();
    void acceptsTheClientsStatements();
    void poemByItsNumber();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
};

void StatementWhitelistTest::acceptsTheClientsStatements_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("shape");
    QTest::addColumn<qlonglong>("dynasty");
    QTest::addColumn<qlonglong>("poetId");
    QTest::addColumn<QString>("text");
    // The numeric columns hold 0 where a shape carries no such value; text holds the unquoted
    // title, notice key or character.
    QTest::newRow("poet names") << "select zuo from zuo where  n_id=6" << int(QueryShape::PoetNames) << 6LL << 0LL
                                << "";
    QTest::newRow("poet ids") << "select z_id from zuo where  n_id=14" << int(QueryShape::PoetIds) << 14LL << 0LL << "";
    QTest::newRow("titles") << "select title from poem where id1= 6 and  id2= 80" << int(QueryShape::PoetTitles) << 6LL
                            << 80LL << "";
    QTest::newRow("numbers of the titles")
        << "select id from poem where id1= 7 and  id2= 3" << int(QueryShape::PoetTitleNumbers) << 7LL << 3LL << "";
    // For a title pattern, the text is whatever stands between '% and %'.
    QTest::newRow("poem text") << "select content from poem where  title like '%静夜思%'" << int(QueryShape::PoemText)
                               << 0LL << 0LL << "静夜思";
    // Each doubled quote inside the literal is read as one quote, so 'O''Brien''s 石' gives
    // O'Brien's 石.
    QTest::newRow("quotes in the title are undoubled")
        << "select content from poem where  title like '%O''Brien''s 石%'" << int(QueryShape::PoemText) << 0LL << 0LL
        << "O'Brien's 石";
    // The doubled quotes keep the whole attempt inside the literal, so it comes back as title text
    // and never as SQL.
    QTest::newRow("injection attempt stays text when quoted")
        << "select content from poem where  title like '%x'' or ''1''=''1%'" << int(QueryShape::PoemText) << 0LL << 0LL
        << "x' or '1'='1";
    QTest::newRow("poem text of a poet") << "select content from poem where id2= 3 and title='水调歌头'"
                                         << int(QueryShape::PoetPoemText) << 0LL << 3LL << "水调歌头";
    QTest::newRow("poem text of a poet, quotes undoubled")
        << "select content from poem where id2= 2 and title='O''Brien''s 石'" << int(QueryShape::PoetPoemText) << 0LL
        << 2LL << "O'Brien's 石";
    QTest::newRow("latest version") << "select zhuangtai from sys where gongneng='gonggao3'" << int(QueryShape::Notice)
                                    << 0LL << 0LL << "gonggao3";
    QTest::newRow("download address") << "select zhuangtai from sys where gongneng='gonggao4'"
                                      << int(QueryShape::Notice) << 0LL << 0LL << "gonggao4";
    // Only a single character between the % signs is accepted; the refused rows show that two
    // characters or a wildcard fail.
    QTest::newRow("poems with a character") << "select zuo,title,content from poem where  content like '%春%'"
                                            << int(QueryShape::PoemsWithCharacter) << 0LL << 0LL << "春";
}

void StatementWhitelistTest::acceptsTheClientsStatements() {
    QFETCH(QString, statement);
    QFETCH(int, shape);
    QFETCH(qlonglong, dynasty);
    QFETCH(qlonglong, poetId);
    QFETCH(QString, text);
    // The statements are written in UTF-8 here and converted to GBK, the form in which the service
    // receives them.
    const auto query = queryd::MatchStatement(core::Utf8ToGbk(statement.toStdString()));
    QVERIFY(query.has_value());
    QCOMPARE(int(query->shape), shape);
    QCOMPARE(query->dynasty, dynasty);
    QCOMPARE(query->poetId, poetId);
    QCOMPARE(query->text, text);
}

void StatementWhitelistTest::poemByItsNumber() {
    // The statement is plain ASCII, so it is passed without conversion; the number comes back in
    // the number field, not in poetId or dynasty.
    const auto query = queryd::MatchStatement("select content from poem where id= 2843");
    QVERIFY(query.has_value());
    QCOMPARE(int(query->shape), int(QueryShape::NumberedPoemText));
    QCOMPARE(query->number, 2843LL);
}

void StatementWhitelistTest::refusesEverythingElse_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("empty") << "";
    QTest::newRow("other table") << "select * from sqlite_master";
    QTest::newRow("poems with two characters") << "select zuo,title,content from poem where  content like '%春风%'";
    QTest::newRow("poems with a wildcard") << "select zuo,title,content from poem where  content like '%_%'";
    QTest::newRow("select star") << "select * from zuo";
    // Spacing must match the client's statement exactly; the client sends two blanks before n_id,
    // so one blank is refused.
    QTest::newRow("one blank before n_id") << "select zuo from zuo where n_id=6";
    QTest::newRow("stacked statement") << "select zuo from zuo where  n_id=6; drop table zuo";
    QTest::newRow("union") << "select zuo from zuo where  n_id=6 union select zhuangtai from sys";
    QTest::newRow("comment") << "select zuo from zuo where  n_id=6 -- x";
    QTest::newRow("block comment") << "select zuo from zuo where  n_id=6/**/";
    // A number position takes digits only; anything after them, such as or 1=1, fails the match.
    QTest::newRow("condition instead of number") << "select title from poem where id1= 6 and  id2= 1 or 1=1";
    QTest::newRow("negative poet") << "select title from poem where id1= 6 and  id2= -1";
    // A single quote closes the literal and leaves or '1'='1 as SQL, so the statement is refused.
    QTest::newRow("lone quote ends the title") << "select content from poem where  title like '%x' or '1'='1%'";
    QTest::newRow("quote breaking out with union")
        << "select content from poem where  title like '%x' union select zhuangtai from sys --%'";
    QTest::newRow("stacked after the title") << "select content from poem where  title like '%x%'; delete from poem";
    QTest::newRow("poet of the poem text not a number") << "select content from poem where id2= 1 or 1=1 and title='x'";
    QTest::newRow("lone quote ends the exact title")
        << "select content from poem where id2= 3 and title='x' or 'a'='a'";
    // The poet's form needs the exact title with =, not a like pattern.
    QTest::newRow("exact title with a pattern") << "select content from poem where id2= 3 and title like '%x%'";
    QTest::newRow("poem number with a condition") << "select content from poem where id= 1 or 1=1";
    QTest::newRow("negative poem number") << "select content from poem where id= -1";
    // The id shape is accepted only with content as its column.
    QTest::newRow("poem number of another column") << "select title from poem where id= 1";
    QTest::newRow("numbers of another table") << "select id from zuo where id1= 6 and  id2= 1";
    QTest::newRow("notice key with quote") << "select zhuangtai from sys where gongneng='a' or 'b'='b'";
    QTest::newRow("other column of sys") << "select gongneng from sys where gongneng='gonggao3'";
    // Even a trailing line break fails, so the statement must end exactly where the shape ends.
    QTest::newRow("trailing line break") << "select zuo from zuo where  n_id=6\n";
    // Keywords must be lower case, as the client writes them.
    QTest::newRow("upper case") << "SELECT zuo FROM zuo WHERE  n_id=6";
    QTest::newRow("insert") << "insert into sys values ('gonggao3', '9.9')";
}

void StatementWhitelistTest::refusesEverythingElse() {
    QFETCH(QString, statement);
    QVERIFY(!queryd::MatchStatement(core::Utf8ToGbk(statement.toStdString())).has_value());
}

QTEST_APPLESS_MAIN(StatementWhitelistTest)
#include "statement_whitelist_test.moc"
