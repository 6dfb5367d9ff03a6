#pragma once
// Tab-separated content texts (data/sc.tsv, data/n81.tsv): a header line naming the
// columns, then one record a line, the table's columns in order. Used to build data.db
// and to rebuild its numerology tables.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiming::data {

class LocalDatabase;

// The records of a content text (the header line left out); nothing, with the reason in
// `error`, when a line has another number of fields than the header.
std::optional<QList<QStringList>> ParseTableRows(const QString& text, QString* error = nullptr);

// Appends the records to `table`; the engine's description of a failure, else empty.
// The caller decides the transaction.
QString InsertTableRows(LocalDatabase& database, const QString& table, const QList<QStringList>& rows);

}  // namespace qiming::data
