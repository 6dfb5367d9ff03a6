#include "platform/system_time.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace qiming::platform {

QString SystemClockSetter::SetTo(const QDateTime& moment) {
    if (!moment.isValid()) {
        return QStringLiteral("无效的时间");
    }
    const qint64 milliseconds = moment.toMSecsSinceEpoch();
    timespec target{};
    target.tv_sec = static_cast<time_t>(milliseconds / 1000);
    target.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &target) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

}  // namespace qiming::platform
