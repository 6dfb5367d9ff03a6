#include "wiring/knowledge_endpoint.h"

namespace qiming::wiring {

KnowledgeEndpoint ResolveKnowledgeSite(const data::DeploySettings& settings) {
    KnowledgeEndpoint endpoint;
    const QString host = settings.knowledgeSite.trimmed();
    if (!host.isEmpty()) {
        endpoint.baseUrl = "http://" + host.toStdString();
        return endpoint;
    }
    endpoint.embedded = knowledge::StartKnowledgeSite();
    if (endpoint.embedded)
        endpoint.baseUrl = endpoint.embedded->BaseUrl();
    return endpoint;
}

}  // namespace qiming::wiring
