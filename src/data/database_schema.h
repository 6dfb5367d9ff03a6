#pragma once
// The tables of data.db. Fields are read by position, so the column order is fixed:
//   SC  (three talents): title (key, e.g. 土金火), heading, verdict (吉/平/凶), explanation
//   N81 (81 numbers):    num (key, plain decimal), summary, verdict, foundation, meaning
//   mz  (favourites):    id (record key supplied by the database), name
#include <QString>

#include "core/expected.h"

namespace qiming::data {

class LocalDatabase;

inline const QString kThreeTalentsTable = QStringLiteral("SC");
inline const QString kNumbersTable = QStringLiteral("N81");
inline const QString kFavouritesTable = QStringLiteral("mz");

// Creates the three tables when they do not exist. On failure returns the engine's
// description; on success an empty text.
core::Expected<void, QString> CreateDatabaseSchema(LocalDatabase& database);

}  // namespace qiming::data
