#pragma once
// Writes a new poem database: the tables zuo (poets), poem and sys (notices), filled in
// one transaction, indexed for the service's statements when finished.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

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

    // Commits and builds the indexes; the writer is closed afterwards.
    bool Finish();

private:
    bool Exec(const QString& sql);

    QString connectionName_;
    QSqlDatabase db_;
    std::optional<QSqlQuery> insertPoet_;
    std::optional<QSqlQuery> insertPoem_;
    std::optional<QSqlQuery> insertNotice_;
    std::map<std::pair<int, QString>, qint64> poetIds_;
    QString lastError_;
    bool open_ = false;
};

}  // namespace qiming::queryd
