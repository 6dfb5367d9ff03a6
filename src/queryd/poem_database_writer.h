#pragma once
// Writes a new poem database: the tables zuo (poets), poem and sys (notices), filled in
// one transaction, indexed for the service's statements when finished; and the tables
// source_line and source_pair of the classical sources of given names.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace qiming::queryd {

// Rows inserted many to a statement run: QtSql costs several times more per run than
// SQLite per row, and an import adds over a million rows. A row waits in memory until a
// run's worth has come (about 128 values) or Flush() runs; an error is reported by the
// call that ran the statement.
class BatchedInsert {
public:
    // `statement` holds "%1" where the rows go, each row being `row` with `valuesPerRow`
    // placeholders, e.g. ("INSERT INTO t (a, b) VALUES %1", "(?, ?)", 2).
    BatchedInsert(const QSqlDatabase& db, QString statement, QString row, int valuesPerRow);

    bool Prepare(QString& error);
    bool Add(std::initializer_list<QVariant> values, QString& error);
    bool Flush(QString& error);

private:
    QString Statement(int rows) const;
    bool Run(QSqlQuery& query, QString& error);

    QSqlDatabase db_;
    QString statement_;
    QString row_;
    int valuesPerRow_;
    int rowsPerRun_;
    QSqlQuery full_;
    QVariantList pending_;
};

class PoemDatabaseWriter {
public:
    // Creates the file afresh (an existing file is replaced). Check IsOpen().
    explicit PoemDatabaseWriter(const QString& path);
    ~PoemDatabaseWriter();
    PoemDatabaseWriter(const PoemDatabaseWriter&) = delete;
    PoemDatabaseWriter& operator=(const PoemDatabaseWriter&) = delete;

    bool IsOpen() const { return open_; }
    QString LastError() const;

    // The identifier of the poet of that name in that dynasty, added when new.
    qint64 PoetId(int dynasty, const QString& name);
    qint64 PoetCount() const { return static_cast<qint64>(poetIds_.size()); }
    bool AddPoem(int dynasty, qint64 poetId, const QString& title, const QString& content);
    bool SetNotice(const QString& key, const QString& value);
    // The row id of the poem AddPoem stored last.
    qint64 LastPoemId() const;
    // A line of the poem of that row id; pair: as quality::CorpusSourceIndex keys it.
    bool AddSourceLine(qint64 id, qint64 poemId, const QString& line);
    bool AddSourcePair(quint32 pair, qint64 line, bool adjacent);

    // Stores the rows still waiting, commits and builds the indexes; the writer is closed
    // afterwards. Nothing is stored without it.
    bool Finish();

private:
    bool Exec(const QString& sql);

    QString connectionName_;
    QSqlDatabase db_;
    std::optional<QSqlQuery> insertPoet_;
    std::optional<BatchedInsert> insertPoem_;
    std::optional<QSqlQuery> insertNotice_;
    std::optional<BatchedInsert> insertSourceLine_;
    std::optional<BatchedInsert> insertSourcePair_;
    qint64 poems_ = 0;  // the row id of the last poem: a new table numbers its rows from 1
    std::map<std::pair<int, QString>, qint64> poetIds_;
    QString lastError_;
    bool open_ = false;
};

}  // namespace qiming::queryd
