#pragma once
// The header lines the page client sends with a request.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiming::web {

inline constexpr std::string_view kDefaultUserAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; .NET CLR "
    "3.5.21022)";

// The text after "User-Agent:" up to the next CR LF of the caller's header lines, trimmed
// of blanks, when they hold one (letter case ignored); otherwise the default agent.
std::string UserAgentOf(std::string_view headers);

struct HeaderInputs {
    std::string_view url;  // the normalised address
    bool post = false;
    std::string_view body;     // sent with a POST
    std::string_view cookies;  // caller's cookie text, "name=value; name2=value2"
};

// The caller's header lines completed, each addition at the end and only when the lines do
// not yet mention it (letter case ignored): Accept, Referer, Accept-Language, for a POST
// with a body Content-Type and Content-Length, and the caller's cookies.
std::string CompleteRequestHeaders(std::string headers, const HeaderInputs& inputs);

// "Name: value" lines (CR LF separated) as (name, value) pairs; blank lines skipped.
std::vector<std::pair<std::string, std::string>> SplitHeaderLines(std::string_view headers);

}  // namespace qiming::web
