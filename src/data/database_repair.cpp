#include "data/database_repair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "data/database_schema.h"
#include "data/favourites_store.h"
#include "data/local_database.h"
#include "data/numerology_seed.h"
#include "data/table_rows.h"

namespace qiming::data {

namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The error of a statement (invalid when it ran); `value` receives its first value.
QSqlError RunStatement(LocalDatabase& database, const QString& statement, QVariant* value = nullptr) {
    QSqlQuery query(database.Connection());
    if (!query.exec(statement))
        return query.lastError();
    if (value)
        *value = query.next() ? query.value(0) : QVariant();
    return {};
}

using Outcome = core::Expected<void, QString>;

Outcome Run(LocalDatabase& database, const QString& statement, QVariant* value = nullptr) {
    const QSqlError error = RunStatement(database, statement, value);
    if (error.isValid())
        return core::Unexpected{error.text()};
    return {};
}

Outcome FillIfEmpty(LocalDatabase& database, const QString& table, std::string_view seed) {
    QVariant count;
    if (Outcome counted = Run(database, QStringLiteral("SELECT count(*) FROM %1").arg(table), &count); !counted)
        return counted;
    if (count.toInt() > 0)
        return {};
    const auto rows = ParseTableRows(Text(seed));
    if (!rows)
        return core::Unexpected{table + QStringLiteral(": ") + rows.error()};
    QSqlDatabase connection = database.Connection();
    if (!connection.transaction())
        return core::Unexpected{connection.lastError().text()};
    if (Outcome inserted = InsertTableRows(database, table, *rows); !inserted) {
        connection.rollback();
        return inserted;
    }
    if (!connection.commit())
        return core::Unexpected{connection.lastError().text()};
    return {};
}

// The favourites of a damaged file that can still be read, in storage order.
QStringList ReadableFavourites(const QString& path) {
    LocalDatabase damaged;
    if (!damaged.OpenDatabaseReadOnly(path))
        return {};
    QStringList names;
    QSqlQuery query(damaged.Connection());
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT * FROM %1").arg(kFavouritesTable)))
        while (query.next())  // stops at the first page that cannot be read
            if (const QString name = query.value(1).toString(); !name.isEmpty())
                names << name;
    return names;
}

// Moves the file and its write-ahead log files aside under the damaged name; false when
// the file itself cannot be moved.
bool MoveAside(const QString& path, const QString& damaged) {
    if (!QFile::rename(path, damaged))
        return false;
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, damaged + suffix);
    return true;
}

DatabaseOpening Replace(LocalDatabase& database, const QString& path, const QString& reason, const QDateTime& now) {
    database.CloseDatabase();
    DatabaseOpening opening;
    const QString damaged = DamagedFileName(path, now);
    if (!MoveAside(path, damaged)) {
        opening.error = QStringLiteral("数据文件 %1 已损坏（%2），且无法改名保存。").arg(path, reason);
        return opening;
    }
    const QStringList favourites = ReadableFavourites(damaged);
    if (const auto created = CreateProgramDatabase(path, favourites); !created) {
        opening.error = QStringLiteral("数据文件已损坏（%1），已改名为 %2；新建数据文件失败：%3")
                            .arg(reason, QFileInfo(damaged).fileName(), created.error());
        return opening;
    }
    opening.notice = QStringLiteral(
                         "数据文件 data.db 无法正常读取（%1），已改名为 %2 保存，并重新建立了数据文件；"
                         "找回收藏的名字 %3 个。")
                         .arg(reason, QFileInfo(damaged).fileName())
                         .arg(favourites.size());
    opening.open = database.OpenDatabase(path);
    if (!opening.open)
        opening.error = database.EngineError();
    return opening;
}

}  // namespace

QString FindDamage(LocalDatabase& database) {
    QVariant result;
    if (const QSqlError error = RunStatement(database, QStringLiteral("PRAGMA quick_check"), &result); error.isValid())
        return IsDamageError(error) ? error.text() : QString();
    return result.toString() == QStringLiteral("ok") ? QString() : result.toString();
}

Outcome RestoreNumerologyTables(LocalDatabase& database) {
    if (Outcome created = CreateDatabaseSchema(database); !created)
        return created;
    if (Outcome filled = FillIfEmpty(database, kThreeTalentsTable, ThreeTalentsSeedText()); !filled)
        return filled;
    if (Outcome filled = FillIfEmpty(database, kNumbersTable, NumbersSeedText()); !filled)
        return filled;
    // Readers that open the file read-only see the rows without the write-ahead log; a
    // checkpoint that cannot run now runs at the next one.
    (void)Run(database, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return {};
}

Outcome CreateProgramDatabase(const QString& path, const QStringList& favourites) {
    const QString partial = path + QStringLiteral(".seeding");
    QFile::remove(partial);
    QString error;
    {
        LocalDatabase database;
        if (!database.OpenDatabase(partial, {}, true))
            error = database.EngineError();
        else if (Outcome restored = RestoreNumerologyTables(database); !restored)
            error = restored.error();
        FavouritesStore store(database);
        for (const QString& name : favourites)
            if (error.isEmpty() && !store.Add(name))
                error = store.EngineError();
        database.CloseDatabase();
    }
    if (error.isEmpty() && !QFile::rename(partial, path))
        error = QStringLiteral("cannot rename %1").arg(partial);
    if (!error.isEmpty()) {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(partial + suffix);
        return core::Unexpected{error};
    }
    return {};
}

QString DamagedFileName(const QString& path, const QDateTime& now) {
    return path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

DatabaseOpening OpenProgramDatabase(LocalDatabase& database, const QString& path, const QDateTime& now) {
    DatabaseOpening opening;
    if (!QFileInfo::exists(path)) {
        if (const Outcome created = CreateProgramDatabase(path); !created) {
            opening.error = created.error();
            return opening;
        }
    }
    if (!database.OpenDatabase(path)) {
        if (database.FoundDamage())
            return Replace(database, path, database.EngineError(), now);
        opening.error = database.EngineError();  // access, not damage: the file stays as it is
        return opening;
    }
    if (const QString damage = FindDamage(database); !damage.isEmpty())
        return Replace(database, path, damage, now);
    opening.open = true;
    if (const Outcome restored = RestoreNumerologyTables(database); !restored)
        opening.error = restored.error();
    return opening;
}

}  // namespace qiming::data
