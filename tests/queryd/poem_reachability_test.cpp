// Every poem can be read: for each poet the service lists the titles with the poems'
// numbers, and each number gives back its own poem, also where a poet has several poems of
// one title (苏轼's 水调歌头). Counted over the fixture database, and over a real poems.db
// when QIMING_POEMS_DB names one (the count is printed).
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <utility>

#include "core/text.h"
#include "fixture_database.h"
#include "queryd/poem_database.h"
#include "queryd/statement_whitelist.h"
#include "remote/statements.h"

using namespace qiming;

namespace {

using PoemKey = std::pair<QString, QString>;  // title, text
using PoemCounts = std::map<PoemKey, int>;

struct Reach {
    int poems = 0;
    int groups = 0;               // (poet, title) groups
    int sharedGroups = 0;         // groups of more than one poem
    int unreachableByNumber = 0;  // poems the titles list's numbers do not give back
    int unreachableByTitle = 0;   // poems that asking by poet and title does not give
    bool statementsAccepted = true;
};

// The rows the service selects for a client statement, as the service runs it.
std::vector<QString> Serve(const queryd::PoemDatabase& poems, std::string_view fields, const std::string& condition,
                           Reach& reach) {
    const auto query = queryd::MatchStatement(remote::SelectStatement("poem", fields, condition));
    if (!query) {
        reach.statementsAccepted = false;
        return {};
    }
    return poems.Select(*query);
}

// Poems of `expected` not in `reached`, counting repeats.
int Missing(const PoemCounts& expected, PoemCounts reached) {
    int missing = 0;
    for (const auto& [poem, count] : expected) {
        const int got = reached[poem];
        missing += std::max(0, count - got);
    }
    return missing;
}

void CountPoet(const queryd::PoemDatabase& poems, QSqlDatabase& direct, int dynasty, qint64 poet, Reach& reach) {
    QSqlQuery stored(direct);
    stored.prepare(QStringLiteral("SELECT title, content FROM poem WHERE id1 = ? AND id2 = ?"));
    stored.addBindValue(dynasty);
    stored.addBindValue(poet);
    stored.exec();
    PoemCounts expected;
    std::map<QString, int> titleCounts;
    while (stored.next()) {
        ++expected[{stored.value(0).toString(), stored.value(1).toString()}];
        ++titleCounts[stored.value(0).toString()];
        ++reach.poems;
    }
    reach.groups += static_cast<int>(titleCounts.size());
    for (const auto& [title, count] : titleCounts)
        reach.sharedGroups += count > 1 ? 1 : 0;

    const std::string poetId = std::to_string(poet);
    const std::string condition = *remote::PoetTitlesCondition(dynasty, poetId);
    const std::vector<QString> titles = Serve(poems, "title", condition, reach);
    const std::vector<QString> numbers = Serve(poems, "id", condition, reach);
    PoemCounts byNumber;
    PoemCounts byTitle;
    for (std::size_t i = 0; i < titles.size() && i < numbers.size(); ++i) {
        const auto text = Serve(poems, "content", *remote::PoemNumberCondition(numbers[i].toStdString()), reach);
        if (!text.empty())
            ++byNumber[{titles[i], text.front()}];
    }
    for (const auto& [title, count] : titleCounts) {
        const std::string gbkTitle = core::Utf8ToGbk(title.toStdString());
        const auto text = Serve(poems, "content", *remote::PoetPoemTextCondition(gbkTitle, poetId), reach);
        if (!text.empty())
            ++byTitle[{title, text.front()}];
    }
    reach.unreachableByNumber += Missing(expected, byNumber);
    reach.unreachableByTitle += Missing(expected, byTitle);
}

Reach CountReachable(const QString& path) {
    const queryd::PoemDatabase poems(path);
    Reach reach;
    {
        QSqlDatabase direct = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reachability"));
        direct.setDatabaseName(path);
        direct.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (direct.open()) {
            QSqlQuery poets(QStringLiteral("SELECT n_id, z_id FROM zuo ORDER BY z_id"), direct);
            while (poets.next())
                CountPoet(poems, direct, poets.value(0).toInt(), poets.value(1).toLongLong(), reach);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reachability"));
    return reach;
}

}  // namespace

class PoemReachabilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyPoemOfTheFixtureByItsNumber() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("poems.db"));
        QVERIFY(queryd::testing::WriteFixtureDatabase(path));
        const Reach reach = CountReachable(path);
        QVERIFY(reach.statementsAccepted);
        QCOMPARE(reach.poems, 7);
        QCOMPARE(reach.sharedGroups, 1);        // 苏轼's two 水调歌头
        QCOMPARE(reach.unreachableByTitle, 1);  // 落日绣帘卷: asking by title gives 明月几时有
        QCOMPARE(reach.unreachableByNumber, 0);
    }

    void everyPoemOfARealDatabaseByItsNumber() {
        const QString path = qEnvironmentVariable("QIMING_POEMS_DB");
        if (path.isEmpty())
            QSKIP("QIMING_POEMS_DB names no poems.db");
        const Reach reach = CountReachable(path);
        qInfo(
            "%d poems in %d (poet, title) groups, %d of them shared by several poems; unreachable by poet and "
            "title: %d; unreachable by number: %d",
            reach.poems, reach.groups, reach.sharedGroups, reach.unreachableByTitle, reach.unreachableByNumber);
        QVERIFY(reach.statementsAccepted);
        QVERIFY(reach.poems > 0);
        QCOMPARE(reach.unreachableByNumber, 0);
    }
};

QTEST_GUILESS_MAIN(PoemReachabilityTest)
#include "poem_reachability_test.moc"
