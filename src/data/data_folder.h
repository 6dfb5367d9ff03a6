#pragma once
// The program's data folder: data.db, setsoft.ini and deploy.ini (and the query
// service's poems.db). It is "data" beside the executable when that folder exists and is
// writable (the portable layout; the build tree runs this way), otherwise "qiming" in the
// user's data folder ($XDG_DATA_HOME, by default ~/.local/share). Either way it is seeded
// from the installed read-only copy, "share/qiming" beside the executable's "bin" folder.
// Seeding creates what is missing and never replaces an existing file, so the user's
// favourites and settings outlive new builds and installs.
#include <QString>

namespace qiming::data {

inline const QString kDatabaseFileName = QStringLiteral("data.db");

// The data folder for an executable in `executableDir`; `userDataHome` is the user's
// writable data folder (the XDG data home).
QString ChooseDataFolder(const QString& executableDir, const QString& userDataHome);

// The installed read-only copy for an executable in `executableDir`.
QString InstalledDataCopy(const QString& executableDir);

// The file `name` of the program's read-only data (the poem database): the data folder's
// own copy when it holds one, otherwise the installed copy beside the running executable.
QString ReadOnlyDataFile(const QString& dataFolder, const QString& name);

// Creates `folder` and each of data.db, setsoft.ini and deploy.ini that it lacks: copied
// from `seedFolder` when that holds the file, otherwise new (an empty database with the
// program's tables, a settings file with the default family name, the default deployment
// settings). Existing files are left alone. True when all three files exist afterwards.
bool SeedDataFolder(const QString& folder, const QString& seedFolder);

// The data folder of the running program, chosen and seeded; `folderOverride`, when not
// empty, replaces the choice (it is still seeded).
QString PrepareDataFolder(const QString& folderOverride = {});

}  // namespace qiming::data
