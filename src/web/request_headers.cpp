#include "web/request_headers.h"

#include "core/text_cut.h"

namespace qiming::web {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kAcceptLine =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";

void AddUnlessMentioned(std::string& headers, std::string_view name, std::string_view line) {
    if (!core::ContainsIgnoringCase(headers, name))
        headers += line;
}

}  // namespace

std::string UserAgentOf(std::string_view headers) {
    constexpr std::string_view kName = "User-Agent:";
    std::size_t pos = core::FindBytesIgnoringCase(headers, kName);
    if (pos == std::string_view::npos)
        return std::string(kDefaultUserAgent);
    std::string_view rest = headers.substr(pos + kName.size());
    return std::string(core::TrimBlanks(rest.substr(0, rest.find(kCrLf))));
}

std::string CompleteRequestHeaders(std::string headers, const HeaderInputs& inputs) {
    AddUnlessMentioned(headers, "Accept", kAcceptLine);
    AddUnlessMentioned(headers, "Referer", "Referer: " + std::string(inputs.url) + std::string(kCrLf));
    AddUnlessMentioned(headers, "Accept-Language", "Accept-Language: zh-cn\r\n");
    if (inputs.post && !inputs.body.empty()) {
        AddUnlessMentioned(headers, "Content-Type", "Content-Type: application/x-www-form-urlencoded\r\n");
        AddUnlessMentioned(headers, "Content-Length",
                           "Content-Length: " + std::to_string(inputs.body.size()) + std::string(kCrLf));
    }
    if (!inputs.cookies.empty())
        headers += "Cookie: " + std::string(inputs.cookies) + "\r\n\r\n";
    return headers;
}

std::vector<std::pair<std::string, std::string>> SplitHeaderLines(std::string_view headers) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!headers.empty()) {
        std::size_t end = headers.find(kCrLf);
        std::string_view line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view{} : headers.substr(end + kCrLf.size());
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        pairs.emplace_back(std::string(core::TrimBlanks(line.substr(0, colon))),
                           std::string(core::TrimBlanks(line.substr(colon + 1))));
    }
    return pairs;
}

}  // namespace qiming::web
