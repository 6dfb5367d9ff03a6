#include "cli/data_folder_access.h"

#include <QDir>

#include "data/data_folder.h"

namespace qiming::cli {

QString CliDataFolder(const CliContext& context) {
    return data::PrepareDataFolder(QString::fromStdString(context.dataDir));
}

QString CliDatabasePath(const CliContext& context) {
    return QDir(CliDataFolder(context)).filePath(data::kDatabaseFileName);
}

}  // namespace qiming::cli
