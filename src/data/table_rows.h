#pragma once
// Tab-separated content texts (data/sc.tsv, data/n81.tsv): a header line naming the
// columns, then one record a line, the table's columns in order. Used to build data.db
// and to rebuild its numerology tables.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/expected.h"

namespace qiming::data {

class LocalDatabase;

// The records of a content text (the header line left out); the reason when a line has
// another number of fields than the header.
core::Expected<QList<QStringList>, QString> ParseTableRows(const QString& text);

// Appends the records to `table`; the engine's description of a failure. The caller
// decides the transaction.
core::Expected<void, QString> InsertTableRows(LocalDatabase& database, const QString& table,
                                              const QList<QStringList>& rows);

}  // namespace qiming::data
