#include "data/database_schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/local_database.h"

namespace qiming::data {

core::Expected<void, QString> CreateDatabaseSchema(LocalDatabase& database) {
    static const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS SC (title TEXT PRIMARY KEY, heading TEXT, verdict TEXT, explanation TEXT)",
        "CREATE TABLE IF NOT EXISTS N81 (num TEXT PRIMARY KEY, summary TEXT, verdict TEXT, foundation TEXT, meaning "
        "TEXT)",
        "CREATE TABLE IF NOT EXISTS mz (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
    };
    if (!database.IsOpen())
        return core::Unexpected{QStringLiteral("database not open")};
    QSqlQuery query(database.Connection());
    for (const char* statement : statements)
        if (!query.exec(QString::fromLatin1(statement)))
            return core::Unexpected{query.lastError().text()};
    return {};
}

}  // namespace qiming::data
