#include "queryd/poem_database_writer.h"

#include <QFile>
#include <QSqlError>

#include <algorithm>
#include <atomic>

namespace qiming::queryd {

namespace {

// QtSql's cost per bound value grows with the values of a statement: about this many per
// run is the fastest (measured on the import of the whole corpus).
constexpr int kValuesPerRun = 128;

// A source pair's row packed into one number: pair << kPairShift | line << 1 | adjacent.
constexpr int kPairShift = 29;
constexpr qint64 kMostSourceLines = qint64{1} << (kPairShift - 1);

constexpr const char* kSchema[] = {
    "CREATE TABLE zuo (z_id INTEGER PRIMARY KEY, zuo TEXT NOT NULL, n_id INTEGER NOT NULL)",
    // A poem's number (id, its row) counts the poems from 1 in the order they were added.
    "CREATE TABLE poem (id INTEGER PRIMARY KEY, id1 INTEGER NOT NULL, id2 INTEGER NOT NULL, title TEXT NOT NULL, "
    "content TEXT NOT NULL)",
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

BatchedInsert::BatchedInsert(const QSqlDatabase& db, QString statement, QString row, int valuesPerRow)
    : db_(db),
      statement_(std::move(statement)),
      row_(std::move(row)),
      valuesPerRow_(valuesPerRow),
      rowsPerRun_(std::max(1, kValuesPerRun / valuesPerRow)),
      full_(db) {
    pending_.reserve(rowsPerRun_ * valuesPerRow_);
}

QString BatchedInsert::Statement(int rows) const { return statement_.arg(QStringList(rows, row_).join(u',')); }

bool BatchedInsert::Prepare(QString& error) {
    if (full_.prepare(Statement(rowsPerRun_)))
        return true;
    error = full_.lastError().text();
    return false;
}

bool BatchedInsert::Add(std::initializer_list<QVariant> values, QString& error) {
    for (const QVariant& value : values)
        pending_.append(value);
    return pending_.size() < rowsPerRun_ * valuesPerRow_ || Run(full_, error);
}

bool BatchedInsert::Flush(QString& error) {
    if (pending_.isEmpty())
        return true;
    QSqlQuery rest(db_);
    if (!rest.prepare(Statement(static_cast<int>(pending_.size() / valuesPerRow_)))) {
        error = rest.lastError().text();
        return false;
    }
    return Run(rest, error);
}

bool BatchedInsert::Run(QSqlQuery& query, QString& error) {
    for (int i = 0; i < pending_.size(); ++i)
        query.bindValue(i, pending_[i]);
    pending_.clear();
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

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
    insertPoem_.emplace(db_, QStringLiteral("INSERT INTO poem (id1, id2, title, content) VALUES %1"),
                        QStringLiteral("(?, ?, ?, ?)"), 4);
    insertNotice_.emplace(db_);
    insertSourceLine_.emplace(db_, QStringLiteral("INSERT INTO source_line (id, poem, line) VALUES %1"),
                              QStringLiteral("(?, ?, ?)"), 3);
    // A pair's row comes as one number (see AddSourcePair): a third of the values to bind.
    const QString unpackPair =
        QStringLiteral("column1 >> %1, (column1 >> 1) & %2, column1 & 1").arg(kPairShift).arg(kMostSourceLines - 1);
    insertSourcePair_.emplace(db_,
                              QStringLiteral("INSERT INTO source_pair (pair, line, adjacent) SELECT ") + unpackPair +
                                  QStringLiteral(" FROM (VALUES %1)"),
                              QStringLiteral("(?)"), 1);
    ok = ok && insertPoet_->prepare(QStringLiteral("INSERT INTO zuo (z_id, zuo, n_id) VALUES (?, ?, ?)")) &&
         insertPoem_->Prepare(lastError_) &&
         insertNotice_->prepare(QStringLiteral("INSERT INTO sys (gongneng, zhuangtai) VALUES (?, ?)")) &&
         insertSourceLine_->Prepare(lastError_) && insertSourcePair_->Prepare(lastError_);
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
    if (!insertPoem_->Add({dynasty, poetId, title, content}, lastError_))
        return false;
    ++poems_;
    return true;
}

qint64 PoemDatabaseWriter::LastPoemId() const { return poems_; }

bool PoemDatabaseWriter::AddSourceLine(qint64 id, qint64 poemId, const QString& line) {
    return insertSourceLine_->Add({id, poemId, line}, lastError_);
}

bool PoemDatabaseWriter::AddSourcePair(quint32 pair, qint64 line, bool adjacent) {
    if (line < 1 || line >= kMostSourceLines) {
        lastError_ = QStringLiteral("source line %1 out of range").arg(line);
        return false;
    }
    const qint64 packed = static_cast<qint64>(pair) << kPairShift | line << 1 | (adjacent ? 1 : 0);
    return insertSourcePair_->Add({packed}, lastError_);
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
    bool ok =
        insertPoem_->Flush(lastError_) && insertSourceLine_->Flush(lastError_) && insertSourcePair_->Flush(lastError_);
    if (ok && !db_.commit()) {
        ok = false;
        lastError_ = db_.lastError().text();
    }
    for (const char* sql : kIndexes)
        ok = ok && Exec(QString::fromLatin1(sql));
    open_ = false;
    return ok;
}

}  // namespace qiming::queryd
