#pragma once
// Where the knowledge pages come from: the host named in deploy.ini, or, when none is
// named, the site served inside the process.
#include <memory>
#include <string>

#include "data/deploy_settings.h"
#include "knowledge/knowledge_site.h"

namespace qiming::wiring {

struct KnowledgeEndpoint {
    std::string baseUrl;                                 // "http://HOST"; empty when no site is available
    std::unique_ptr<knowledge::KnowledgeSite> embedded;  // the in-process site, when used
};

KnowledgeEndpoint ResolveKnowledgeSite(const data::DeploySettings& settings);

}  // namespace qiming::wiring
