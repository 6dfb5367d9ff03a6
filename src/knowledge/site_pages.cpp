#include "knowledge/site_pages.h"

#include <QString>

#include <charconv>
#include <optional>

#include "knowledge/article_pages.h"
#include "knowledge/dictionary_pages.h"
#include "knowledge/html_page.h"
#include "knowledge/knowledge_content.h"
#include "knowledge/site_paths.h"
#include "knowledge/surname_pages.h"

namespace qiming::knowledge {

namespace {

constexpr char kHtmlType[] = "text/html; charset=utf-8";
constexpr char kCssType[] = "text/css; charset=utf-8";
constexpr std::string_view kPageSuffix = ".htm";
constexpr std::string_view kIndexPage = "index.htm";

SitePage Html(const QString& page) { return {200, kHtmlType, page.toStdString()}; }

SitePage NotFound() {
    return {
        404, kHtmlType,
        HtmlPage(QStringLiteral("未找到"), QStringLiteral("<h1>未找到</h1>\n<p>没有这个页面。</p>\n")).toStdString()};
}

SitePage HtmlOrNotFound(const std::optional<QString>& page) { return page ? Html(*page) : NotFound(); }

// The name inside a folder: "x" of "<folder>x.htm"; nothing when `path` is not such a page.
std::optional<std::string_view> PageNameIn(std::string_view path, std::string_view folder) {
    if (!path.starts_with(folder) || !path.ends_with(kPageSuffix))
        return std::nullopt;
    return path.substr(folder.size(), path.size() - folder.size() - kPageSuffix.size());
}

std::optional<int> Number(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool IsFolderIndex(std::string_view path, std::string_view folder) {
    return path == folder || (path.starts_with(folder) && path.substr(folder.size()) == kIndexPage);
}

SitePage DictionaryPage(std::string_view path) {
    if (IsFolderIndex(path, kPinyinDictionaryPath))
        return Html(PinyinIndexPage());
    if (IsFolderIndex(path, kStrokeDictionaryPath))
        return Html(StrokeIndexPage());
    if (const auto letter = PageNameIn(path, kPinyinDictionaryPath))
        return HtmlOrNotFound(
            PinyinLetterPage(QString::fromUtf8(letter->data(), static_cast<qsizetype>(letter->size()))));
    if (const auto strokes = PageNameIn(path, kStrokeDictionaryPath); strokes && Number(*strokes))
        return HtmlOrNotFound(StrokeCountPage(*Number(*strokes)));
    return NotFound();
}

}  // namespace

SitePage PageForPath(std::string_view path) {
    if (path == kStylesheetPath)
        return {200, kCssType, SiteStylesheet().toStdString()};
    if (const auto number = ArticleNumberOfPath(path))
        return HtmlOrNotFound(ArticlePage(*number));
    if (path == kSurnameOriginsPath)
        return Html(SurnameOriginsPage());
    if (path == kSurnameListPath)
        return Html(SurnameListPage());
    return DictionaryPage(path);
}

}  // namespace qiming::knowledge
