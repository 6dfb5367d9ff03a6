#include "wiring/deploy_sites.h"

namespace qiming::wiring {

web::SiteHosts SiteHostsFrom(const data::DeploySettings& settings) {
    return {.a = settings.siteA.toStdString(),
            .b = settings.siteB.toStdString(),
            .c = settings.siteC.toStdString(),
            .d = settings.siteD.toStdString(),
            .e = settings.siteE.toStdString(),
            .bloodTypeApp = {}};
}

}  // namespace qiming::wiring
