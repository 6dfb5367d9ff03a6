#include "platform/power_control.h"

#include <QProcess>
#include <QStringList>

namespace qiming::platform {

bool SystemPowerControl::PowerOff() {
    // --ignore-inhibitors: running programs do not hold the shutdown back.
    return QProcess::startDetached(QStringLiteral("systemctl"),
                                   {QStringLiteral("poweroff"), QStringLiteral("--ignore-inhibitors")});
}

}  // namespace qiming::platform
