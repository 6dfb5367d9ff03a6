#pragma once
// The connection to the local database file (SQLite through Qt SQL). Each instance has
// its own Qt SQL connection name, so several may be open at once (tests, tools).
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace qiming::data {

class LocalDatabase {
public:
    LocalDatabase();
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Opens the database file at `path` for reading and writing; an existing file only,
    // never creates one unless `createIfMissing`. SQLite files carry no password, so a
    // non-empty password fails. Writes are committed one statement at a time and the
    // journal is a write-ahead log, so a reported write survives the process being killed.
    // True on success; otherwise EngineError() says why.
    bool OpenDatabase(const QString& path, const QString& password = {}, bool createIfMissing = false);
    // Opens the file read-only (the installed copy, a read-only data folder); no journal
    // change is made.
    bool OpenDatabaseReadOnly(const QString& path);
    void CloseDatabase();

    bool IsOpen() const;
    // The connection for the record operations; invalid when not open.
    QSqlDatabase Connection() const;
    // The engine's description of the last failure of OpenDatabase, or empty.
    QString EngineError() const { return engineError_; }
    // True when the last failure of OpenDatabase was the engine finding the file is not a
    // database or is damaged (SQLite's NOTADB or CORRUPT), not a matter of access or space.
    bool FoundDamage() const { return foundDamage_; }

private:
    bool Open(const QString& path, const QString& options);
    QString connectionName_;
    QString engineError_;
    bool foundDamage_ = false;
};

// True when an engine error says the file is not a database or is damaged.
bool IsDamageError(const QSqlError& error);

}  // namespace qiming::data
