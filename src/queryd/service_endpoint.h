#pragma once
// Where the program's query client connects: the service named in deploy.ini, or, when
// none is named, the same service started inside the process over poems.db (the data
// folder's, else the installed read-only copy).
#include <QString>

#include <memory>
#include <string>

#include "data/deploy_settings.h"
#include "queryd/embedded_service.h"

namespace qiming::queryd {

inline const QString kPoemsFileName = QStringLiteral("poems.db");

struct ServiceEndpoint {
    std::string baseAddress;                         // empty when no service is available
    std::unique_ptr<EmbeddedQueryService> embedded;  // the in-process service, when used
};

// "http://HOST/shujuku/" for a host[:port] of deploy.ini.
std::string BaseAddressForHost(const QString& host);

ServiceEndpoint ResolveServiceEndpoint(const QString& dataFolder, const data::DeploySettings& settings);

}  // namespace qiming::queryd
