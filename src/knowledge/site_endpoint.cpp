#include "knowledge/site_endpoint.h"

namespace qiming::knowledge {

KnowledgeEndpoint ResolveKnowledgeSite(const data::DeploySettings& settings) {
    KnowledgeEndpoint endpoint;
    const QString host = settings.knowledgeSite.trimmed();
    if (!host.isEmpty()) {
        endpoint.baseUrl = "http://" + host.toStdString();
        return endpoint;
    }
    endpoint.embedded = StartKnowledgeSite();
    if (endpoint.embedded)
        endpoint.baseUrl = endpoint.embedded->BaseUrl();
    return endpoint;
}

}  // namespace qiming::knowledge
