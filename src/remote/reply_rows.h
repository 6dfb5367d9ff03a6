#pragma once
// The reply format of action 2: every selected value is preceded by "々☆"; the piece
// before the first marker is not a row.
#include <string>
#include <string_view>
#include <vector>

namespace qiming::remote {

// The row marker, GBK and UTF-8.
inline constexpr std::string_view kRowMarker = "\xA1\xA9\xA1\xEE";  // 々☆
inline constexpr std::string_view kRowMarkerUtf8 = "々☆";

// The values of a reply in order; a reply without the marker has no rows.
// `marker` empty means kRowMarker.
std::vector<std::string> SplitReplyRows(std::string_view reply, std::string_view marker = {});

// The first value of a reply, or the empty text when it has no rows.
std::string FirstReplyValue(std::string_view reply, std::string_view marker = {});

}  // namespace qiming::remote
