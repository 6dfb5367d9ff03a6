#include "platform/web_engine_setup.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace qiming::platform {

void PrepareWebEngineForUser() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace qiming::platform
