#pragma once
// The paths of the knowledge site that the program asks for.
#include <optional>
#include <string>
#include <string_view>

namespace qiming::knowledge {

inline constexpr std::string_view kArticlePathPrefix = "/P20090828/page2/2009_05_09_";
inline constexpr std::string_view kArticlePathSuffix = ".htm";
inline constexpr std::string_view kPinyinDictionaryPath = "/P20090828/html2/";
inline constexpr std::string_view kStrokeDictionaryPath = "/P20090828/html/";
inline constexpr std::string_view kSurnameOriginsPath = "/P20090828/page3/index.htm";
inline constexpr std::string_view kSurnameListPath = "/P20090828/gzzs/bjx.htm";
inline constexpr std::string_view kStylesheetPath = "/P20090828/style.css";

// "/P20090828/page2/2009_05_09_" + n + ".htm".
std::string ArticlePath(int number);
// The article number of an article path; nothing for any other path.
std::optional<int> ArticleNumberOfPath(std::string_view path);

}  // namespace qiming::knowledge
