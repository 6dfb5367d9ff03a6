#include "queryd/missing_poems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/data_folder.h"
#include "queryd/poem_database.h"
#include "queryd/service_endpoint.h"

namespace qiming::queryd {

namespace {

// The source folder named by a build folder's CMake cache, or empty.
QString SourceFolderOfBuild(const QString& buildFolder) {
    QFile cache(QDir(buildFolder).filePath(QStringLiteral("CMakeCache.txt")));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (!cache.atEnd()) {
        const QByteArray line = cache.readLine().trimmed();
        if (line.startsWith(key))
            return QFile::decodeName(line.mid(key.size()));
    }
    return {};
}

// The build folder the executable was built in (bin/ of a CMake build folder), or empty.
QString BuildFolderOf(const QString& executableDir) {
    const QString build = QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral("..")));
    return QFileInfo::exists(QDir(build).filePath(QStringLiteral("CMakeCache.txt"))) ? build : QString();
}

}  // namespace

std::optional<MissingPoems> FindMissingPoems(const QString& dataFolder, const QString& executableDir) {
    const QString own = QDir(dataFolder).filePath(kPoemsFileName);
    const QString installed = QDir(data::InstalledDataCopy(executableDir)).filePath(kPoemsFileName);
    const QString reads = QFileInfo::exists(own) ? own : installed;  // as data::ReadOnlyDataFile
    if (QFileInfo(reads).isFile() && PoemDatabase(reads).IsUsable())
        return std::nullopt;
    const QString build = BuildFolderOf(executableDir);
    // The file that is not usable, or the one the remedy makes.
    const QString path = QFileInfo::exists(reads) || build.isEmpty() ? reads : own;
    const bool present = QFileInfo(path).isFile();
    MissingPoems missing{QDir::toNativeSeparators(path), present, {}, !build.isEmpty()};
    if (missing.buildTree) {
        const QString source = SourceFolderOfBuild(build);
        const QString script = source.isEmpty() ? QStringLiteral("scripts/build-poems.sh")
                                                : QDir(source).filePath(QStringLiteral("scripts/build-poems.sh"));
        missing.command = script + (present ? QStringLiteral(" --force ") : QStringLiteral(" ")) + build;
        // The script writes into the build folder's own data folder unless told another.
        if (QDir::cleanPath(dataFolder) != QDir(build).filePath(QStringLiteral("bin/data")))
            missing.command += QLatin1Char(' ') + QDir::cleanPath(dataFolder);
    } else {
        missing.command = QStringLiteral("sudo apt install ") + QString::fromLatin1(kPoemsPackage.data());
    }
    return missing;
}

std::optional<MissingPoems> FindMissingPoems(const QString& dataFolder) {
    return FindMissingPoems(dataFolder, QCoreApplication::applicationDirPath());
}

QString MissingPoemsText(const MissingPoems& missing) {
    const QString what = missing.present ? QStringLiteral("诗词库没有找到：%1 不是可用的诗词库。").arg(missing.path)
                                         : QStringLiteral("诗词库没有找到：%1 不存在。").arg(missing.path);
    const QString how = missing.buildTree
                            ? QStringLiteral("请运行 %1 生成诗词库（需要 npm，约下载 85 MB）。").arg(missing.command)
                            : QStringLiteral("请安装诗词库软件包 %1：%2")
                                  .arg(QString::fromLatin1(kPoemsPackage.data()), missing.command);
    return what + QLatin1Char('\n') + how;
}

std::string MissingPoemsMessage(const MissingPoems& missing) {
    const std::string path = QFile::encodeName(missing.path).toStdString();
    std::string message =
        missing.present ? "the poem database " + path + " cannot be read" : "the poem database " + path + " is missing";
    if (missing.buildTree)
        message += "; build it with " + missing.command.toStdString();
    else
        message += "; install the " + std::string(kPoemsPackage) + " package (" + missing.command.toStdString() + ")";
    return message;
}

}  // namespace qiming::queryd
