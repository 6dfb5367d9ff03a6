#include "data/table_rows.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/local_database.h"

namespace qiming::data {

core::Expected<QList<QStringList>, QString> ParseTableRows(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return core::Unexpected{QStringLiteral("no header line")};
    const qsizetype columns = lines[0].split(QLatin1Char('\t')).size();
    QList<QStringList> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != columns)
            return core::Unexpected{QStringLiteral("line %1: wrong number of fields").arg(i + 1)};
        rows << std::move(fields);
    }
    return rows;
}

core::Expected<void, QString> InsertTableRows(LocalDatabase& database, const QString& table,
                                              const QList<QStringList>& rows) {
    QSqlQuery query(database.Connection());
    for (const QStringList& fields : rows) {
        const QString marks = QStringList(fields.size(), QStringLiteral("?")).join(QLatin1Char(','));
        query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks));
        for (const QString& field : fields)
            query.addBindValue(field);
        if (!query.exec())
            return core::Unexpected{query.lastError().text()};
    }
    return {};
}

}  // namespace qiming::data
