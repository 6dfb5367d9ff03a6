#include "web/tool_request.h"

#include "core/text.h"
#include "core/text_cut.h"

namespace qiming::web {

ToolRequest MakeToolRequest(std::string_view host, std::string_view setting, std::string_view path, std::string body) {
    std::string_view trimmed = core::TrimBlanks(host);
    if (trimmed.empty())
        return {.url = {}, .site = {}, .body = {}, .missingSetting = std::string(setting)};
    while (trimmed.ends_with('/'))
        trimmed.remove_suffix(1);
    return {.url = std::string(trimmed) + std::string(path),
            .site = std::string(trimmed),
            .body = std::move(body),
            .missingSetting = {}};
}

std::string MissingSiteText(std::string_view setting) {
    const std::size_t slash = setting.find('/');
    const std::string_view section = setting.substr(0, slash);
    const std::string_view key = slash == std::string_view::npos ? std::string_view{} : setting.substr(slash + 1);
    return core::Utf8ToGbk("没有设置提供此功能的网站，无法在线查询。请在数据文件夹的 deploy.ini 中填写网站地址（[" +
                           std::string(section) + "] 一节的 " + std::string(key) + " 项）。");
}

std::string UnreachableSiteText(std::string_view site, std::string_view reason) {
    return core::Utf8ToGbk("无法连接网站 ") + std::string(site) + core::Utf8ToGbk("（" + std::string(reason) + "）");
}

std::string UnreadableSiteText(std::string_view site) {
    return core::Utf8ToGbk("网站 ") + std::string(site) + core::Utf8ToGbk(" 的回答无法读取（页面中没有要找的内容）");
}

}  // namespace qiming::web
