#include "data/local_database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace qiming::data {

namespace {

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("qiming-local-database-%1").arg(++counter);
}

// Every write is its own committed transaction; the write-ahead log with full syncs
// makes a committed write outlive a killed process.
bool UseWriteAheadLog(QSqlDatabase& db, QString& error, bool& damage) {
    QSqlQuery query(db);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (!query.exec(QString::fromLatin1(pragma))) {
            error = query.lastError().text();
            damage = IsDamageError(query.lastError());
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsDamageError(const QSqlError& error) {
    constexpr int kCorrupt = 11;       // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26;  // SQLITE_NOTADB
    const int primary = error.nativeErrorCode().toInt() & 0xFF;
    return primary == kCorrupt || primary == kNotADatabase;
}

LocalDatabase::LocalDatabase() : connectionName_(NextConnectionName()) {}

LocalDatabase::~LocalDatabase() { CloseDatabase(); }

bool LocalDatabase::OpenDatabase(const QString& path, const QString& password, bool createIfMissing) {
    CloseDatabase();
    if (!password.isEmpty()) {
        engineError_ = QStringLiteral("database passwords are not supported");
        return false;
    }
    if (!createIfMissing && !QFileInfo(path).isFile()) {
        engineError_ = QStringLiteral("database file not found: %1").arg(path);
        return false;
    }
    if (!Open(path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000")))
        return false;
    QSqlDatabase db = Connection();
    if (!UseWriteAheadLog(db, engineError_, foundDamage_)) {
        CloseDatabase();
        return false;
    }
    return true;
}

bool LocalDatabase::OpenDatabaseReadOnly(const QString& path) {
    CloseDatabase();
    if (!QFileInfo(path).isFile()) {
        engineError_ = QStringLiteral("database file not found: %1").arg(path);
        return false;
    }
    // In a folder this process may not write to, the engine cannot make the side files a
    // write-ahead-logged file needs even for reading; nothing can be writing the file
    // through this folder's log either, so it is read as an unchanging file.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                            QStringLiteral("?immutable=1");
        return Open(uri, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    }
    return Open(path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
}

bool LocalDatabase::Open(const QString& path, const QString& options) {
    engineError_.clear();
    foundDamage_ = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    if (db.open())
        return true;
    engineError_ = db.lastError().text();
    foundDamage_ = IsDamageError(db.lastError());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    return false;
}

void LocalDatabase::CloseDatabase() {
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool LocalDatabase::IsOpen() const {
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase LocalDatabase::Connection() const {
    if (!QSqlDatabase::contains(connectionName_))
        return {};
    return QSqlDatabase::database(connectionName_, false);
}

}  // namespace qiming::data
