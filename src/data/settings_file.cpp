#include "data/settings_file.h"

#include <QDir>

namespace qiming::data {

SettingsFile::SettingsFile(const QString& dataFolder)
    : file_(QDir(dataFolder).filePath(kSettingsFileName), IniEncoding::Gbk) {}

}  // namespace qiming::data
