#include "data/deploy_settings.h"

#include <QDir>
#include <QSaveFile>

#include <vector>

#include "data/ini_file.h"

namespace qiming::data {

namespace {

struct DeployKey {
    const char* section;
    const char* key;
    QString DeploySettings::*field;
    const char* comment;
};

const std::vector<DeployKey>& DeployKeys() {
    static const std::vector<DeployKey> keys = {
        {"remote", "host", &DeploySettings::remoteHost,
         "host[:port] of the query service; empty starts the embedded service on 127.0.0.1"},
        {"remote", "keyList", &DeploySettings::keyList,
         "scrambler key list: six two-digit numbers joined by \",\" (the same on client and server)"},
        {"sites", "A", &DeploySettings::siteA, "host[:port] of each outside site; empty = not configured"},
        {"sites", "B", &DeploySettings::siteB, nullptr},
        {"sites", "C", &DeploySettings::siteC, nullptr},
        {"sites", "D", &DeploySettings::siteD, nullptr},
        {"sites", "E", &DeploySettings::siteE, nullptr},
        {"sites", "knowledge", &DeploySettings::knowledgeSite, nullptr},
        {"sites", "search", &DeploySettings::searchSite, nullptr},
        {"maker", "homePage", &DeploySettings::homePage, "addresses opened from the contact window"},
        {"maker", "messenger", &DeploySettings::messenger, nullptr},
    };
    return keys;
}

}  // namespace

DeploySettings DefaultDeploySettings() {
    DeploySettings defaults;
    defaults.keyList = QStringLiteral("17,42,08,63,25,91");
    defaults.searchSite = QStringLiteral("www.baidu.com");
    defaults.homePage = QStringLiteral("https://qiming.example.org/");
    defaults.messenger = QStringLiteral("mailto:contact@qiming.example.org");
    return defaults;
}

DeploySettings ReadDeploySettings(const QString& dataFolder) {
    const IniFile file(QDir(dataFolder).filePath(kDeployFileName), IniEncoding::Utf8);
    DeploySettings settings = DefaultDeploySettings();
    for (const DeployKey& entry : DeployKeys()) {
        const QString value = file.Read(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key));
        if (!value.isEmpty())
            settings.*entry.field = value;
    }
    return settings;
}

bool WriteDefaultDeployFile(const QString& path) {
    const DeploySettings defaults = DefaultDeploySettings();
    QString text = QStringLiteral("; qiming deployment settings (UTF-8)\n");
    QString section;
    for (const DeployKey& entry : DeployKeys()) {
        if (section != QLatin1String(entry.section)) {
            section = QString::fromLatin1(entry.section);
            text += QStringLiteral("\n[%1]\n").arg(section);
        }
        if (entry.comment)
            text += QStringLiteral("; %1\n").arg(QString::fromLatin1(entry.comment));
        text += QStringLiteral("%1=%2\n").arg(QString::fromLatin1(entry.key), defaults.*entry.field);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

}  // namespace qiming::data
