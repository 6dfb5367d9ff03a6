#include "web/tool_request.h"

#include "core/text.h"
#include "core/text_cut.h"

namespace qiming::web {

ToolRequest MakeToolRequest(std::string_view host, std::string_view setting, std::string_view path, std::string body) {
    std::string_view trimmed = core::TrimBlanks(host);
    if (trimmed.empty())
        return {.url = {}, .body = {}, .missingSetting = std::string(setting)};
    while (trimmed.ends_with('/'))
        trimmed.remove_suffix(1);
    return {.url = std::string(trimmed) + std::string(path), .body = std::move(body), .missingSetting = {}};
}

std::string MissingSiteText(std::string_view setting) {
    return core::Utf8ToGbk("未设置站点地址：") + std::string(setting);
}

}  // namespace qiming::web
