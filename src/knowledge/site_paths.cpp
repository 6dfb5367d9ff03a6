#include "knowledge/site_paths.h"

#include <charconv>

namespace qiming::knowledge {

std::string ArticlePath(int number) {
    return std::string(kArticlePathPrefix) + std::to_string(number) + std::string(kArticlePathSuffix);
}

std::optional<int> ArticleNumberOfPath(std::string_view path) {
    if (!path.starts_with(kArticlePathPrefix) || !path.ends_with(kArticlePathSuffix))
        return std::nullopt;
    const std::string_view digits =
        path.substr(kArticlePathPrefix.size(), path.size() - kArticlePathPrefix.size() - kArticlePathSuffix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

}  // namespace qiming::knowledge
