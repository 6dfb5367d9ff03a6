#include "queryd/poem_database_writer.h"

#include <QFile>
#include <QSqlError>

#include <atomic>

namespace qiming::queryd {

namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE zuo (z_id INTEGER PRIMARY KEY, zuo TEXT NOT NULL, n_id INTEGER NOT NULL)",
    "CREATE TABLE poem (id1 INTEGER NOT NULL, id2 INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL)",
    "CREATE TABLE sys (gongneng TEXT NOT NULL, zhuangtai TEXT NOT NULL)",
    // The classical sources of given names (queryd/corpus_source_reader.h): a line of a
    // poem, and the best line of each ordered pair of name characters.
    "CREATE TABLE source_line (id INTEGER PRIMARY KEY, poem INTEGER NOT NULL, line TEXT NOT NULL)",
    "CREATE TABLE source_pair (pair INTEGER PRIMARY KEY, line INTEGER NOT NULL, adjacent INTEGER NOT NULL)",
};

constexpr const char* kIndexes[] = {
    "CREATE INDEX zuo_by_dynasty ON zuo (n_id, z_id)",
    "CREATE INDEX poem_by_poet ON poem (id1, id2)",
    // The poem-text lookups: by exact title, and by title of one poet.
    "CREATE INDEX poem_by_title ON poem (title)",
    "CREATE INDEX poem_by_title_and_poet ON poem (title, id2)",
    "CREATE INDEX sys_by_key ON sys (gongneng)",
};

QString NextConnectionName() {
    static std::atomic<int> next{1};
    return QStringLiteral("qiming_poem_writer_%1").arg(next++);
}

}  // namespace

PoemDatabaseWriter::PoemDatabaseWriter(const QString& path) : connectionName_(NextConnectionName()) {
    QFile::remove(path);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    if (!db_.open()) {
        lastError_ = db_.lastError().text();
        return;
    }
    bool ok = Exec(QStringLiteral("PRAGMA journal_mode = OFF")) && Exec(QStringLiteral("PRAGMA synchronous = OFF"));
    for (const char* sql : kSchema)
        ok = ok && Exec(QString::fromLatin1(sql));
    ok = ok && db_.transaction();
    insertPoet_.emplace(db_);
    insertPoem_.emplace(db_);
    insertNotice_.emplace(db_);
    insertSourceLine_.emplace(db_);
    insertSourcePair_.emplace(db_);
    ok = ok && insertPoet_->prepare(QStringLiteral("INSERT INTO zuo (z_id, zuo, n_id) VALUES (?, ?, ?)")) &&
         insertPoem_->prepare(QStringLiteral("INSERT INTO poem (id1, id2, title, content) VALUES (?, ?, ?, ?)")) &&
         insertNotice_->prepare(QStringLiteral("INSERT INTO sys (gongneng, zhuangtai) VALUES (?, ?)")) &&
         insertSourceLine_->prepare(QStringLiteral("INSERT INTO source_line (id, poem, line) VALUES (?, ?, ?)")) &&
         insertSourcePair_->prepare(QStringLiteral("INSERT INTO source_pair (pair, line, adjacent) VALUES (?, ?, ?)"));
    open_ = ok;
}

PoemDatabaseWriter::~PoemDatabaseWriter() {
    insertPoet_.reset();
    insertPoem_.reset();
    insertNotice_.reset();
    insertSourceLine_.reset();
    insertSourcePair_.reset();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

QString PoemDatabaseWriter::LastError() const { return lastError_; }

bool PoemDatabaseWriter::Exec(const QString& sql) {
    QSqlQuery query(db_);
    if (query.exec(sql))
        return true;
    lastError_ = query.lastError().text();
    return false;
}

qint64 PoemDatabaseWriter::PoetId(int dynasty, const QString& name) {
    const auto key = std::make_pair(dynasty, name);
    if (const auto found = poetIds_.find(key); found != poetIds_.end())
        return found->second;
    const qint64 id = static_cast<qint64>(poetIds_.size()) + 1;
    insertPoet_->bindValue(0, id);
    insertPoet_->bindValue(1, name);
    insertPoet_->bindValue(2, dynasty);
    if (!insertPoet_->exec()) {
        lastError_ = insertPoet_->lastError().text();
        return 0;
    }
    poetIds_.emplace(key, id);
    return id;
}

bool PoemDatabaseWriter::AddPoem(int dynasty, qint64 poetId, const QString& title, const QString& content) {
    insertPoem_->bindValue(0, dynasty);
    insertPoem_->bindValue(1, poetId);
    insertPoem_->bindValue(2, title);
    insertPoem_->bindValue(3, content);
    if (insertPoem_->exec())
        return true;
    lastError_ = insertPoem_->lastError().text();
    return false;
}

qint64 PoemDatabaseWriter::LastPoemId() const { return insertPoem_->lastInsertId().toLongLong(); }

bool PoemDatabaseWriter::AddSourceLine(qint64 id, qint64 poemId, const QString& line) {
    return Run(*insertSourceLine_, {id, poemId, line});
}

bool PoemDatabaseWriter::AddSourcePair(quint32 pair, qint64 line, bool adjacent) {
    return Run(*insertSourcePair_, {static_cast<qint64>(pair), line, adjacent ? 1 : 0});
}

bool PoemDatabaseWriter::Run(QSqlQuery& query, std::initializer_list<QVariant> values) {
    int i = 0;
    for (const QVariant& value : values)
        query.bindValue(i++, value);
    if (query.exec())
        return true;
    lastError_ = query.lastError().text();
    return false;
}

bool PoemDatabaseWriter::SetNotice(const QString& key, const QString& value) {
    insertNotice_->bindValue(0, key);
    insertNotice_->bindValue(1, value);
    if (insertNotice_->exec())
        return true;
    lastError_ = insertNotice_->lastError().text();
    return false;
}

bool PoemDatabaseWriter::Finish() {
    if (!open_)
        return false;
    bool ok = db_.commit();
    if (!ok)
        lastError_ = db_.lastError().text();
    for (const char* sql : kIndexes)
        ok = ok && Exec(QString::fromLatin1(sql));
    open_ = false;
    return ok;
}

}  // namespace qiming::queryd
