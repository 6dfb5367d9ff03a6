#pragma once
// Cookies that responses set, kept per host and sent back on later requests to that host.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiming::web {

struct SetCookieLines {
    std::string cookieText;                                    // each "name=value" followed by ";", concatenated
    std::vector<std::pair<std::string, std::string>> cookies;  // name, data with attributes
};

// Reads the "Set-Cookie: " lines of a raw response header block (letter case ignored).
SetCookieLines ParseSetCookieLines(std::string_view headerBlock);

class HostCookieStore {
public:
    // Records one cookie for a host; `data` is the value followed by any attributes.
    void Store(const std::string& host, const std::string& name, std::string_view data);
    // "name=value; name2=value2" for a host, in the order the names were first stored.
    std::string CookieTextFor(const std::string& host) const;

private:
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> cookiesByHost_;
};

}  // namespace qiming::web
