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

    // Commits and builds the indexes; the writer is closed afterwards.
    bool Finish();

private:
    bool Exec(const QString& sql);
    bool Run(QSqlQuery& query, std::initializer_list<QVariant> values);

    QString connectionName_;
    QSqlDatabase db_;
    std::optional<QSqlQuery> insertPoet_;
    std::optional<QSqlQuery> insertPoem_;
    std::optional<QSqlQuery> insertNotice_;
    std::optional<QSqlQuery> insertSourceLine_;
    std::optional<QSqlQuery> insertSourcePair_;
    std::map<std::pair<int, QString>, qint64> poetIds_;
    QString lastError_;
    bool open_ = false;
};

}  // namespace qiming::queryd
