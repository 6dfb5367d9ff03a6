#pragma once
// deploy.ini, the deployment settings of the data folder (UTF-8 INI): where the remote
// query service and the outside web sites live, the scrambler key list shared by the
// query client and server, and the maker's addresses. A key that is missing or empty in
// the file takes its default (empty for every host but the search engine's).
#include <QString>

namespace qiming::data {

inline const QString kDeployFileName = QStringLiteral("deploy.ini");

struct DeploySettings {
    // [remote]
    QString remoteHost;  // host[:port] of the query service; empty = the embedded service
    QString keyList;     // six two-digit numbers joined by ","
    // [sites]: host[:port] of each outside site; empty = not configured
    QString siteA;  // constellation, zodiac and blood-type matching
    QString siteB;
    QString siteC;
    QString siteD;
    QString siteE;
    QString knowledgeSite;  // knowledge articles
    QString searchSite;     // web search engine
    // [maker]
    QString homePage;   // address opened by the contact window's link
    QString messenger;  // contact address opened by the contact window's picture
};

// The values a new deploy.ini is written with.
DeploySettings DefaultDeploySettings();

// Reads `dataFolder`/deploy.ini; a missing file gives the defaults.
DeploySettings ReadDeploySettings(const QString& dataFolder);

// Writes a commented deploy.ini holding the defaults to `path`, replacing the file as a
// whole. True on success.
bool WriteDefaultDeployFile(const QString& path);

}  // namespace qiming::data
