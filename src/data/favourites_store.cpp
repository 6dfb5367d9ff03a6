#include "data/favourites_store.h"

#include "data/database_schema.h"
#include "data/local_database.h"

namespace qiming::data {

namespace {
constexpr int kNameField = 1;
}

FavouritesStore::FavouritesStore(const LocalDatabase& database) { records_.BindRecordset(database); }

bool FavouritesStore::OpenFavourites() { return records_.OpenTable(kFavouritesTable); }

QStringList FavouritesStore::List() {
    QStringList names;
    if (!OpenFavourites())
        return names;
    records_.MoveFirst();
    for (int i = records_.RecordCount(); i > 0; --i) {
        names << records_.ReadField(kNameField);
        records_.MoveNext();
    }
    return names;
}

bool FavouritesStore::Add(const QString& fullName) {
    return OpenFavourites() && records_.AddNew() && records_.WriteField(kNameField, fullName) && records_.Update();
}

bool FavouritesStore::Delete(const QString& fullName) {
    if (!OpenFavourites())
        return false;
    bool deleted = true;
    for (records_.MoveFirst(); !records_.AtEnd(); records_.MoveNext())
        if (records_.ReadField(kNameField) == fullName)
            deleted = records_.DeleteCurrent() && deleted;
    return records_.Update() && deleted;
}

bool FavouritesStore::Clear() { return OpenFavourites() && records_.DeleteAll() && records_.Update(); }

}  // namespace qiming::data
