#include "data/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "data/database_repair.h"
#include "data/deploy_settings.h"
#include "data/settings_file.h"

namespace qiming::data {

namespace {

// Copies `source` to `target` through a temporary name, so that an interrupted copy never
// leaves a partial file under the final name, and makes the copy writable by its owner.
bool CopyWithoutReplacing(const QString& source, const QString& target) {
    const QString partial = target + QStringLiteral(".seeding");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    QFile::setPermissions(partial, QFile::permissions(partial) | QFile::WriteOwner | QFile::ReadOwner);
    if (QFile::rename(partial, target))
        return true;
    QFile::remove(partial);
    return false;
}

bool CreateDatabase(const QString& folder) {
    return CreateProgramDatabase(QDir(folder).filePath(kDatabaseFileName)).has_value();
}

bool CreateSettingsFile(const QString& folder) { return SettingsFile(folder).WriteFamilyName(kDefaultFamilyName); }

bool CreateDeployFile(const QString& folder) { return WriteDefaultDeployFile(QDir(folder).filePath(kDeployFileName)); }

// Creates the file `name` of `folder` when missing: a copy of the seed folder's file, or
// else what `create` makes.
bool SeedFile(const QString& folder, const QString& seedFolder, const QString& name, bool (*create)(const QString&)) {
    const QString target = QDir(folder).filePath(name);
    if (QFileInfo::exists(target))
        return true;
    const QString seed = QDir(seedFolder).filePath(name);
    if (!seedFolder.isEmpty() && QFileInfo(seed).isFile() && CopyWithoutReplacing(seed, target))
        return true;
    return create(folder) || QFileInfo::exists(target);
}

}  // namespace

QString ChooseDataFolder(const QString& executableDir, const QString& userDataHome) {
    const QFileInfo portable(QDir(executableDir).filePath(QStringLiteral("data")));
    if (portable.isDir() && portable.isWritable())
        return portable.absoluteFilePath();
    return QDir(userDataHome).filePath(QStringLiteral("qiming"));
}

QString InstalledDataCopy(const QString& executableDir) {
    return QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral("../share/qiming")));
}

QString ReadOnlyDataFile(const QString& dataFolder, const QString& name) {
    const QString own = QDir(dataFolder).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    return QDir(InstalledDataCopy(QCoreApplication::applicationDirPath())).filePath(name);
}

bool SeedDataFolder(const QString& folder, const QString& seedFolder) {
    if (!QDir().mkpath(folder))
        return false;
    const bool databaseReady = SeedFile(folder, seedFolder, kDatabaseFileName, CreateDatabase);
    const bool settingsReady = SeedFile(folder, seedFolder, kSettingsFileName, CreateSettingsFile);
    const bool deployReady = SeedFile(folder, seedFolder, kDeployFileName, CreateDeployFile);
    return databaseReady && settingsReady && deployReady;
}

QString PrepareDataFolder(const QString& folderOverride) {
    const QString executableDir = QCoreApplication::applicationDirPath();
    const QString folder =
        folderOverride.isEmpty()
            ? ChooseDataFolder(executableDir, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            : QDir(folderOverride).absolutePath();
    SeedDataFolder(folder, InstalledDataCopy(executableDir));
    return folder;
}

}  // namespace qiming::data
