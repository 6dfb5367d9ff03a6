#pragma once
// The address of the query service's script.
#include <QUrl>

#include <string_view>

namespace qiming::remote {

// The script name on the service's host.
inline constexpr std::string_view kQueryScriptName = "zororardata.asp";
// The directory of the script on the service's host.
inline constexpr std::string_view kQueryServiceDirectory = "/shujuku/";

// The base address with a final "/" (added when missing) followed by the script name.
// Only plain http is spoken: a base without "http://" is taken as host and path; the host
// is compared in lower case and the port defaults to 80.
QUrl QueryServiceUrl(std::string_view base, std::string_view script = kQueryScriptName);

}  // namespace qiming::remote
