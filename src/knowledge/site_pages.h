#pragma once
// What the knowledge site answers for a path: the article pages, the dictionary pages,
// the surname pages and the stylesheet, all UTF-8.
#include <string>
#include <string_view>

namespace qiming::knowledge {

struct SitePage {
    int status = 200;
    std::string contentType;  // with its charset
    std::string body;         // UTF-8
};

SitePage PageForPath(std::string_view path);

}  // namespace qiming::knowledge
