#include "web/cookie_store.h"

#include <algorithm>

#include "core/text_cut.h"

namespace qiming::web {

namespace {

constexpr std::string_view kSetCookie = "Set-Cookie: ";

std::string_view BeforeSemicolon(std::string_view text) { return text.substr(0, text.find(';')); }

}  // namespace

SetCookieLines ParseSetCookieLines(std::string_view headerBlock) {
    SetCookieLines result;
    while (!headerBlock.empty()) {
        std::size_t end = headerBlock.find("\r\n");
        std::string_view line = headerBlock.substr(0, end);
        headerBlock = end == std::string_view::npos ? std::string_view{} : headerBlock.substr(end + 2);
        if (!core::ContainsIgnoringCase(line, kSetCookie))
            continue;
        std::string_view rest = line.substr(std::min(kSetCookie.size(), line.size()));
        result.cookieText.append(BeforeSemicolon(rest)).append(";");
        std::size_t equals = rest.find('=');
        result.cookies.emplace_back(std::string(rest.substr(0, equals)), equals == std::string_view::npos
                                                                             ? std::string()
                                                                             : std::string(rest.substr(equals + 1)));
    }
    return result;
}

void HostCookieStore::Store(const std::string& host, const std::string& name, std::string_view data) {
    auto& cookies = cookiesByHost_[host];
    std::string value(core::TrimBlanks(BeforeSemicolon(data)));
    auto existing = std::find_if(cookies.begin(), cookies.end(), [&](const auto& c) { return c.first == name; });
    if (existing != cookies.end())
        existing->second = std::move(value);
    else
        cookies.emplace_back(name, std::move(value));
}

std::string HostCookieStore::CookieTextFor(const std::string& host) const {
    auto found = cookiesByHost_.find(host);
    if (found == cookiesByHost_.end())
        return {};
    std::string text;
    for (const auto& [name, value] : found->second) {
        if (!text.empty())
            text += "; ";
        text += name + "=" + value;
    }
    return text;
}

}  // namespace qiming::web
