#include "clocktool/time_setting_failure.h"

#include <cerrno>

namespace qiming::clocktool {

namespace {

std::string_view ChineseReason(int errorNumber) {
    switch (errorNumber) {
        case EPERM:
        case EACCES: return "没有权限";
        case EINVAL: return "时间无效";
        case EFAULT: return "时间数据无效";
        default: return "系统拒绝了请求";
    }
}

}  // namespace

std::string TimeSettingFailureReason(int errorNumber, std::string_view systemWords) {
    std::string reason(ChineseReason(errorNumber));
    if (!systemWords.empty())
        reason += "（" + std::string(systemWords) + "）";
    return reason;
}

std::string TimeSettingFailureMessage(std::string_view reason) { return "修改系统时间失败：" + std::string(reason); }

}  // namespace qiming::clocktool
