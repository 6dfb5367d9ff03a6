#include "data/local_database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace qiming::data {

namespace {

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("qiming-local-database-%1").arg(++counter);
}

// Every write is its own committed transaction; the write-ahead log with full syncs
// makes a committed write outlive a killed process.
bool UseWriteAheadLog(QSqlDatabase& db, QString& error) {
    QSqlQuery query(db);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (!query.exec(QString::fromLatin1(pragma))) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

}  // namespace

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
    if (!UseWriteAheadLog(db, engineError_)) {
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
    return Open(path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
}

bool LocalDatabase::Open(const QString& path, const QString& options) {
    engineError_.clear();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    if (db.open())
        return true;
    engineError_ = db.lastError().text();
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
