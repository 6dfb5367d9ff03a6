// The poem catalogue's browse steps over a scripted select runner: the statements each
// step sends, the rows made of the replies, and a failed service told apart from no rows.
#include <QTest>

#include <deque>

#include "gbk_test_text.h"
#include "remote/poem_catalog.h"
#include "remote/statements.h"

using namespace qiming;

namespace {

// "々☆" before every value, with a leading piece that is no row.
std::string Reply(const QStringList& values) {
    // Row splitting drops the text before the first marker, so head never becomes a row; for
    // example, {"a","b"} gives head々☆a々☆b in GBK.
    QString reply = QStringLiteral("head");
    for (const QString& value : values)
        reply += QStringLiteral("々☆") + value;
    return Gbk(reply);
}

// Writes down every statement and answers them in turn from a script (std::nullopt: the
// service failed), at once.
class ScriptedRunner final : public remote::SelectRunner {
public:
    // Calls done before returning, so every catalogue call has its result at once and the tests
    // check it right after the call.
    void Select(std::string_view table, std::string_view fields, std::string_view condition, QObject*,
                remote::SelectHandler done) override {
        // Records the statement as SelectStatement builds it, converted to UTF-8 for comparison
        // with the expected text.
        statements << Utf(remote::SelectStatement(table, fields, condition));
        // Once the script is used up, the reply is an empty text, which means no rows, not a
        // failed service.
        std::optional<std::string> reply = replies.empty() ? std::optional<std::string>("") : replies.front();
        if (!replies.empty())
            replies.pop_front();
        done(std::move(reply));
    }

    QStringList statements;
    std::deque<std::optional<std::string>> replies;
};

QStringList PoetTexts(const std::vector<remote::PoetRow>& rows) {
    QStringList texts;
    // Each row becomes "id name"; a missing id leaves a leading blank.
    for (const auto& row : rows)
        texts << Utf(row.id) + " " + Utf(row.name);
    return texts;
}

QStringList TitleTexts(const std::vector<remote::TitleRow>& rows) {
    QStringList texts;
    for (const auto& row : rows)
        texts << Utf(row.number) + " " + Utf(row.title);
    return texts;
}

}  // namespace

class PoemCatalogTest : public QObject {
    Q_OBJECT
private slots:
    void poetsPairNamesWithIdentifiers_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("matching") << QStringList{"李白", "杜甫"} << QStringList{"11", "12"}
                                  << QStringList{"11 李白", "12 杜甫"};
        // Names and identifiers are paired by position; a name without an identifier gets an empty
        // one, which gives " 杜甫".
        QTest::newRow("identifiers missing at the end")
            << QStringList{"李白", "杜甫"} << QStringList{"11"} << QStringList{"11 李白", " 杜甫"};
        QTest::newRow("no poets") << QStringList{} << QStringList{} << QStringList{};
    }
    void poetsPairNamesWithIdentifiers() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, rows);
        ScriptedRunner runner;
        // Poets sends two statements, first names and then identifiers, and gets the two scripted
        // replies in that order.
        runner.replies = {Reply(names), Reply(ids)};
        std::optional<std::vector<remote::PoetRow>> poets;
        remote::PoemCatalog(runner).Poets(6, nullptr, [&](auto result) { poets = std::move(result); });
        QVERIFY(poets.has_value());
        QCOMPARE(PoetTexts(*poets), rows);
        QCOMPARE(runner.statements,
                 (QStringList{"select zuo from zuo where  n_id=6", "select z_id from zuo where  n_id=6"}));
        // Two empty replies make no rows.
        QCOMPARE(PoetTexts(remote::PoetRows("", "")), QStringList{});
    }

    // Titles and the numbers of the same rows; a service that knows no numbers (it answers
    // the second statement with no rows) leaves them empty.
    void titlesOfAPoetWithTheirNumbers_data() {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("numbered") << QStringList{"2840", "2843"} << QStringList{"2840 水调歌头", "2843 水调歌头"};
        QTest::newRow("no numbers") << QStringList{} << QStringList{" 水调歌头", " 水调歌头"};
    }
    void titlesOfAPoetWithTheirNumbers() {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, rows);
        ScriptedRunner runner;
        runner.replies = {Reply({"水调歌头", "水调歌头"}), Reply(numbers)};
        std::optional<std::vector<remote::TitleRow>> titles;
        // Both statements use the same dynasty and poet id, so the nth number belongs to the nth
        // title.
        remote::PoemCatalog(runner).Titles(7, "80", nullptr, [&](auto result) { titles = std::move(result); });
        QVERIFY(titles.has_value());
        QCOMPARE(TitleTexts(*titles), rows);
        QCOMPARE(runner.statements, (QStringList{"select title from poem where id1= 7 and  id2= 80",
                                                 "select id from poem where id1= 7 and  id2= 80"}));
    }

    // A row of the titles list opens its own poem by number; a row without one asks by title
    // and poet. A number that is not a whole number sends nothing.
    void poemOfATitleRow_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("by number") << "2843" << QStringList{"select content from poem where id= 2843"};
        QTest::newRow("by title and poet")
            << "" << QStringList{"select content from poem where id2= 80 and title='水调歌头'"};
        // A number that is not a whole number sends nothing, yet the callback still gets a text,
        // an empty one.
        QTest::newRow("not a number") << "1 or 1=1" << QStringList{};
    }
    void poemOfATitleRow() {
        QFETCH(QString, number);
        QFETCH(QStringList, statements);
        ScriptedRunner runner;
        runner.replies = {Reply({"明月几时有"})};
        std::optional<std::string> text;
        remote::PoemCatalog(runner).PoemOfRow({G("水调歌头"), number.toStdString()}, "80", nullptr,
                                              [&](auto result) { text = std::move(result); });
        QCOMPARE(runner.statements, statements);
        QVERIFY(text.has_value());
        // When no statement was sent, the result is an empty text and not a failure.
        QCOMPARE(Utf(*text), statements.isEmpty() ? QString() : QString("明月几时有"));
    }

    void titlesOfAPoetWithoutNumberSendNothing() {
        ScriptedRunner runner;
        std::optional<std::vector<remote::TitleRow>> titles;
        // The poet id is not a whole number, so no condition is built, and the callback gets an
        // empty list instead of a failure.
        remote::PoemCatalog(runner).Titles(6, "1 or 1=1", nullptr, [&](auto result) { titles = std::move(result); });
        QVERIFY(titles.has_value());
        QVERIFY(titles->empty());
        QVERIFY(runner.statements.isEmpty());
    }

    void poemTextByTitleAndPoet_data() {
        QTest::addColumn<QString>("poetId");
        QTest::addColumn<QString>("statement");
        // Quotes are doubled in both forms; with a poet id, the exact title is compared with =.
        QTest::newRow("poet known: exact title of that poet")
            << "3"
            << "select content from poem where id2= 3 and title='O''Brien''s 水调歌头'";
        QTest::newRow("title alone") << ""
                                     << "select content from poem where  title like '%O''Brien''s 水调歌头%'";
    }
    void poemTextByTitleAndPoet() {
        QFETCH(QString, poetId);
        QFETCH(QString, statement);
        ScriptedRunner runner;
        // The reply holds two rows and PoemText keeps only the first.
        runner.replies = {Reply({"明月几时有", "另一首"})};
        std::optional<std::string> text;
        remote::PoemCatalog(runner).PoemText(G("O'Brien's 水调歌头"), poetId.toStdString(), nullptr,
                                             [&](auto result) { text = std::move(result); });
        QCOMPARE(runner.statements, QStringList{statement});
        QVERIFY(text.has_value());
        QCOMPARE(Utf(*text), QString("明月几时有"));
    }

    void failedServiceIsNotAnEmptyList() {
        ScriptedRunner runner;
        // The first reply answers the names statement and the failures follow; once the script is
        // used up, the runner answers with an empty text, not a failure.
        runner.replies = {Reply({"李白"}), std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        remote::PoemCatalog catalog(runner);
        int answers = 0;
        // The identifiers statement fails after the names succeeded, and Poets reports a failure
        // instead of poets without identifiers.
        catalog.Poets(6, nullptr, [&](auto result) {
            ++answers;
            QVERIFY(!result.has_value());
        });
        catalog.Titles(6, "1", nullptr, [&](auto result) {
            ++answers;
            QVERIFY(!result.has_value());
        });
        catalog.PoemText(G("静夜思"), "1", nullptr, [&](auto result) {
            ++answers;
            QVERIFY(!result.has_value());
        });
        catalog.NumberedPoemText("1", nullptr, [&](auto result) {
            ++answers;
            QVERIFY(!result.has_value());
        });
        // Each callback ran exactly once, during its own call.
        QCOMPARE(answers, 4);
    }
};

QTEST_APPLESS_MAIN(PoemCatalogTest)
#include "poem_catalog_test.moc"
