#include "queryd/service_endpoint.h"

#include "data/data_folder.h"
#include "remote/query_url.h"

namespace qiming::queryd {

std::string BaseAddressForHost(const QString& host) {
    return "http://" + host.trimmed().toStdString() + std::string(remote::kQueryServiceDirectory);
}

ServiceEndpoint ResolveServiceEndpoint(const QString& dataFolder, const data::DeploySettings& settings) {
    ServiceEndpoint endpoint;
    if (!settings.remoteHost.trimmed().isEmpty()) {
        endpoint.baseAddress = BaseAddressForHost(settings.remoteHost);
        return endpoint;
    }
    endpoint.embedded =
        StartEmbeddedQueryService(data::ReadOnlyDataFile(dataFolder, kPoemsFileName), settings.keyList.toStdString());
    if (endpoint.embedded)
        endpoint.baseAddress = endpoint.embedded->BaseUrl();
    return endpoint;
}

}  // namespace qiming::queryd
