#pragma once
// The request an online tool sends: a form posted to a path of one site.
#include <string>
#include <string_view>

namespace qiming::web {

struct ToolRequest {
    std::string url;             // host followed by path; empty when the host is not set
    std::string body;            // the form, GBK bytes
    std::string missingSetting;  // the setting that names no host, else empty

    bool ready() const { return missingSetting.empty(); }
};

// A request to `path` of `host`; with a host of blanks only, a request that names
// `setting` as missing and sends nothing.
ToolRequest MakeToolRequest(std::string_view host, std::string_view setting, std::string_view path, std::string body);

// "未设置站点地址：" followed by the setting's name, GBK.
std::string MissingSiteText(std::string_view setting);

}  // namespace qiming::web
