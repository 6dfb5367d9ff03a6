#include "platform/system_time.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "clocktool/time_setting_failure.h"

namespace qiming::platform {

bool SystemClockSetter::SetTo(const QDateTime& moment) {
    if (!moment.isValid())
        return Fail(QStringLiteral("无效的时间"));
    const qint64 milliseconds = moment.toMSecsSinceEpoch();
    timespec target{};
    target.tv_sec = static_cast<time_t>(milliseconds / 1000);
    target.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &target) != 0) {
        const int error = errno;
        // The system's words in English whatever the locale: strerrordesc_np (glibc).
        const char* words = strerrordesc_np(error);
        return Fail(QString::fromStdString(clocktool::TimeSettingFailureReason(error, words ? words : "")));
    }
    return true;
}

}  // namespace qiming::platform
