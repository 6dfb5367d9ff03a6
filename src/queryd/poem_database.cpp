#include "queryd/poem_database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>

namespace qiming::queryd {

namespace {

constexpr std::size_t kShapeCount = 9;

const char* SqlOf(QueryShape shape) {
    switch (shape) {
        case QueryShape::PoetNames: return "SELECT zuo FROM zuo WHERE n_id = ? ORDER BY z_id";
        case QueryShape::PoetIds: return "SELECT z_id FROM zuo WHERE n_id = ? ORDER BY z_id";
        case QueryShape::PoetTitles: return "SELECT title FROM poem WHERE id1 = ? AND id2 = ? ORDER BY rowid";
        // A poem's number is its row: the same in every copy of one import.
        case QueryShape::PoetTitleNumbers: return "SELECT rowid FROM poem WHERE id1 = ? AND id2 = ? ORDER BY rowid";
        case QueryShape::NumberedPoemText: return "SELECT content FROM poem WHERE rowid = ?";
        case QueryShape::PoemText: return "SELECT content FROM poem WHERE title LIKE ? ORDER BY rowid LIMIT ?";
        case QueryShape::PoetPoemText:
            return "SELECT content FROM poem WHERE id2 = ? AND title = ? ORDER BY rowid LIMIT ?";
        case QueryShape::Notice: return "SELECT zhuangtai FROM sys WHERE gongneng = ? ORDER BY rowid";
        case QueryShape::PoemsWithCharacter:
            return "SELECT zuo.zuo || char(9) || poem.title || char(9) || poem.content FROM poem "
                   "JOIN zuo ON zuo.z_id = poem.id2 WHERE poem.content LIKE ? ORDER BY poem.rowid LIMIT ?";
    }
    return "";
}

void BindValues(QSqlQuery& statement, const PoemQuery& query) {
    switch (query.shape) {
        case QueryShape::PoetNames:
        case QueryShape::PoetIds: statement.bindValue(0, query.dynasty); break;
        case QueryShape::PoetTitles:
        case QueryShape::PoetTitleNumbers:
            statement.bindValue(0, query.dynasty);
            statement.bindValue(1, query.poetId);
            break;
        case QueryShape::NumberedPoemText: statement.bindValue(0, query.number); break;
        case QueryShape::PoemText:
            statement.bindValue(0, QLatin1Char('%') + query.text + QLatin1Char('%'));
            statement.bindValue(1, kMaxPoemTextRows);
            break;
        case QueryShape::PoetPoemText:
            statement.bindValue(0, query.poetId);
            statement.bindValue(1, query.text);
            statement.bindValue(2, kMaxPoemTextRows);
            break;
        case QueryShape::Notice: statement.bindValue(0, query.text); break;
        case QueryShape::PoemsWithCharacter:
            statement.bindValue(0, QLatin1Char('%') + query.text + QLatin1Char('%'));
            statement.bindValue(1, kMaxPoemsWithCharacterRows);
            break;
    }
}

// One read-only connection of one thread, with its statements prepared on first use.
class ThreadConnection {
public:
    explicit ThreadConnection(const QString& path, std::uint64_t databaseId) {
        name_ = QStringLiteral("qiming_queryd_%1_%2")
                    .arg(databaseId)
                    .arg(static_cast<qulonglong>(std::hash<std::thread::id>{}(std::this_thread::get_id())));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        open_ = db.open();
    }
    ~ThreadConnection() {
        for (auto& statement : statements_)
            statement.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    ThreadConnection(const ThreadConnection&) = delete;
    ThreadConnection& operator=(const ThreadConnection&) = delete;

    bool IsOpen() const { return open_; }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    QSqlQuery* Prepared(QueryShape shape) {
        auto& statement = statements_[static_cast<std::size_t>(shape)];
        if (!statement) {
            statement.emplace(Database());
            if (!statement->prepare(QString::fromLatin1(SqlOf(shape)))) {
                statement.reset();
                return nullptr;
            }
        }
        return &*statement;
    }

private:
    QString name_;
    bool open_ = false;
    std::array<std::optional<QSqlQuery>, kShapeCount> statements_;
};

ThreadConnection& ConnectionOfThisThread(const QString& path, std::uint64_t databaseId) {
    thread_local std::unordered_map<std::uint64_t, std::unique_ptr<ThreadConnection>> connections;
    auto& connection = connections[databaseId];
    if (!connection)
        connection = std::make_unique<ThreadConnection>(path, databaseId);
    return *connection;
}

std::uint64_t NextDatabaseId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

PoemDatabase::PoemDatabase(QString path) : path_(std::move(path)), id_(NextDatabaseId()) {}

bool PoemDatabase::IsUsable() const {
    ThreadConnection& connection = ConnectionOfThisThread(path_, id_);
    if (!connection.IsOpen())
        return false;
    const QStringList tables = connection.Database().tables();
    return tables.contains(QStringLiteral("zuo")) && tables.contains(QStringLiteral("poem")) &&
           tables.contains(QStringLiteral("sys"));
}

std::vector<QString> PoemDatabase::Select(const PoemQuery& query) const {
    ThreadConnection& connection = ConnectionOfThisThread(path_, id_);
    QSqlQuery* statement = connection.IsOpen() ? connection.Prepared(query.shape) : nullptr;
    if (!statement)
        return {};
    BindValues(*statement, query);
    std::vector<QString> values;
    if (statement->exec())
        while (statement->next())
            values.push_back(statement->value(0).toString());
    statement->finish();
    return values;
}

}  // namespace qiming::queryd
