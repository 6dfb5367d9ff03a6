#include "web/url.h"

#include <algorithm>
#include <charconv>

#include "core/text_cut.h"

namespace qiming::web {

namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

std::string RemoveAll(std::string text, std::string_view what) {
    for (std::size_t pos; (pos = text.find(what)) != std::string::npos;)
        text.erase(pos, what.size());
    return text;
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string_view BeforeFirst(std::string_view text, char c) { return text.substr(0, text.find(c)); }

}  // namespace

std::string NormalisePageUrl(std::string_view url) {
    const auto first = url.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    if (url.starts_with(kHttp) || url.starts_with(kHttps))
        return std::string(url);
    return std::string(kHttp) + std::string(url);
}

bool IsSecureUrl(std::string_view url) { return core::ContainsIgnoringCase(url, kHttps); }

std::string UrlHost(std::string_view url) {
    std::string bare = RemoveAll(RemoveAll(std::string(url), kHttps), kHttp);
    return LowerAscii(std::string(BeforeFirst(BeforeFirst(bare, '/'), ':')));
}

std::string UrlPath(std::string_view url) {
    const std::string host = UrlHost(url);
    std::size_t hostPos = core::FindBytesIgnoringCase(url, host);
    if (hostPos == std::string_view::npos)
        return "/";
    std::size_t slash = url.find('/', hostPos);
    return slash == std::string_view::npos ? std::string("/") : std::string(url.substr(slash));
}

int UrlPort(std::string_view url) {
    std::string_view rest = url;
    if (core::FindBytesIgnoringCase(url, kHttp) == 0)
        rest = url.substr(kHttp.size());
    std::string_view authority = BeforeFirst(rest, '/');
    std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos)
        return 80;
    int port = 0;
    std::string_view digits = authority.substr(colon + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return port;
}

int ConnectionPort(std::string_view url) { return IsSecureUrl(url) ? 443 : UrlPort(url); }

}  // namespace qiming::web
