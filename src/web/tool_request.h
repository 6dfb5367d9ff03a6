#pragma once
// The request an online tool sends: a form posted to a path of one site.
#include <string>
#include <string_view>

namespace qiming::web {

struct ToolRequest {
    std::string url;             // host followed by path; empty when the host is not set
    std::string site;            // the host the request goes to, as the messages name it
    std::string body;            // the form, GBK bytes
    std::string missingSetting;  // the setting that names no host, else empty

    bool ready() const { return missingSetting.empty(); }
};

// A request to `path` of `host`; with a host of blanks only, a request that names
// `setting` as missing and sends nothing.
ToolRequest MakeToolRequest(std::string_view host, std::string_view setting, std::string_view path, std::string body);

// The messages an online tool shows instead of a reading (GBK), one line each:
// no site set for the tool (`setting` "sites/B": where deploy.ini takes its address) ...
std::string MissingSiteText(std::string_view setting);
// ... the site could not be reached (`reason`, UTF-8: the system's words, or the time-out) ...
std::string UnreachableSiteText(std::string_view site, std::string_view reason);
// ... the site answered with a page that holds nothing the tool reads.
std::string UnreadableSiteText(std::string_view site);

// The reason shown when a site did not answer within the time limit (UTF-8).
inline constexpr std::string_view kSiteTimeoutReason = "等待超时，网站没有回应";

}  // namespace qiming::web
