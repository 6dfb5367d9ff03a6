#include "test_database.h"

#include <QDir>
#include <QSqlQuery>

#include "data/database_schema.h"

namespace qiming::data::testing {

TestDatabase::TestDatabase() {
    ready_ =
        folder_.isValid() && database_.OpenDatabase(Path(), {}, true) && CreateDatabaseSchema(database_).has_value();
}

QString TestDatabase::Path() const { return QDir(folder_.path()).filePath(QStringLiteral("data.db")); }

bool TestDatabase::Insert(const QString& table, const QStringList& fields) {
    QSqlQuery query(database_.Connection());
    const QString marks = QStringList(fields.size(), QStringLiteral("?")).join(QLatin1Char(','));
    query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks));
    for (const QString& field : fields)
        query.addBindValue(field);
    return query.exec();
}

}  // namespace qiming::data::testing
