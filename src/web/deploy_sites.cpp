#include "web/deploy_sites.h"

namespace qiming::web {

SiteHosts SiteHostsFrom(const data::DeploySettings& settings) {
    return {.a = settings.siteA.toStdString(),
            .b = settings.siteB.toStdString(),
            .c = settings.siteC.toStdString(),
            .d = settings.siteD.toStdString(),
            .e = settings.siteE.toStdString(),
            .bloodTypeApp = {}};
}

}  // namespace qiming::web
