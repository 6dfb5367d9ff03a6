#pragma once
// data.db is never silently replaced or half used. Opening it for the program:
//  - a missing file is created with the program's tables and numerology texts;
//  - a file the engine cannot open or read soundly (not a database, truncated, damaged
//    pages) is moved aside as data.db.damaged-YYYYMMDD-HHMMSS, a new file is made and the
//    favourites that can still be read are carried over; the user is told;
//  - a missing or empty SC or N81 table is rebuilt from the texts compiled into the
//    program (numerology_seed.h); a failure to do so (read-only folder, full disk) is
//    reported with the engine's description, never passed over.
#include <QDateTime>
#include <QString>

#include "core/expected.h"

namespace qiming::data {

class LocalDatabase;

// Empty when the engine reads the whole open file soundly (PRAGMA quick_check); else the
// damage it found. Errors that are not damage (a locked file) are not reported here.
QString FindDamage(LocalDatabase& database);

// Creates the tables that are missing and fills SC and N81 from the compiled-in texts
// when either is empty; the engine's description of a failure.
core::Expected<void, QString> RestoreNumerologyTables(LocalDatabase& database);

// Creates a new database file at `path` (written under a temporary name and renamed) with
// the tables, the numerology texts and `favourites`; the reason of a failure.
core::Expected<void, QString> CreateProgramDatabase(const QString& path, const QStringList& favourites = {});

// The name a damaged file is moved to at `now`: "data.db.damaged-20260101-093000".
QString DamagedFileName(const QString& path, const QDateTime& now);

struct DatabaseOpening {
    bool open = false;  // `database` is open for reading and writing
    QString notice;     // what the user must be told (a damaged file was moved aside), or empty
    QString error;      // the engine's description of what could not be done, or empty
};

// Opens the program's database at `path` for reading and writing, as described above.
DatabaseOpening OpenProgramDatabase(LocalDatabase& database, const QString& path, const QDateTime& now);

}  // namespace qiming::data
