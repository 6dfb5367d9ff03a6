#pragma once
// The time-zone names offered on the time page, by offset from GMT. UTF-8.

#include <string_view>
#include <vector>

namespace qiming::clocktool {

const std::vector<std::string_view>& TimeZoneNames();

// The entry shown when the page opens: "(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐".
int BeijingTimeZoneIndex();

}  // namespace qiming::clocktool
