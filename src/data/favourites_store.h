#pragma once
// The user's favourite names, table mz of the local database (position 1 holds the full
// name). Each operation re-opens the table on the recordset 记录集3. A write reported as
// successful is committed. On failure EngineError() holds the engine's description
// (empty when the database is simply not open).
#include <QString>
#include <QStringList>

#include "data/recordset.h"

namespace qiming::data {

class LocalDatabase;

class FavouritesStore {
public:
    explicit FavouritesStore(const LocalDatabase& database);

    // Every stored name in storage order; empty when the database is not open.
    QStringList List();
    // Stores one more record holding `fullName`; true once it is committed.
    bool Add(const QString& fullName);
    // Deletes every record holding `fullName`.
    bool Delete(const QString& fullName);
    // Deletes every record; true when the table is then empty.
    bool Clear();

    QString EngineError() const { return records_.EngineError(); }

private:
    bool OpenFavourites();
    Recordset records_{QStringLiteral("记录集3")};
};

}  // namespace qiming::data
