#pragma once
// Why the system clock could not be set, in the clock tool's words (UTF-8).
#include <string>
#include <string_view>

namespace qiming::clocktool {

// A Chinese reason for a failed clock setting with the system's own words in brackets:
// "没有权限（Operation not permitted）". `errorNumber` is the errno of the failure.
std::string TimeSettingFailureReason(int errorNumber, std::string_view systemWords);

// The message of 确认时间修改 and of the time freeze: "修改系统时间失败：" + reason.
std::string TimeSettingFailureMessage(std::string_view reason);

}  // namespace qiming::clocktool
