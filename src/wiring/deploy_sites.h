#pragma once
// The online tools' site hosts as the deployment settings give them.
#include "data/deploy_settings.h"
#include "web/site_hosts.h"

namespace qiming::wiring {

// Hosts A-E from [sites] of deploy.ini. The blood-type platform keys are not deployment
// settings yet and stay empty.
web::SiteHosts SiteHostsFrom(const data::DeploySettings& settings);

}  // namespace qiming::wiring
