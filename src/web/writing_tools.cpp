#include "web/writing_tools.h"

#include "core/five_grids.h"
#include "core/text.h"
#include "core/text_cut.h"
#include "textmatch/regex_matcher.h"
#include "web/url_encoding.h"

namespace qiming::web {

namespace {

using core::Utf8ToGbk;

std::string PoemFormField(std::string_view form) { return form == Utf8ToGbk("五言绝句") ? "5" : "7"; }

std::string HidingModeField(std::string_view mode) {
    if (mode == Utf8ToGbk("藏头"))
        return "cangtou";
    if (mode == Utf8ToGbk("藏中"))
        return "cangzhong";
    if (mode == Utf8ToGbk("藏尾"))
        return "cangwei";
    return {};
}

// A list item is a poem line when it holds the red span around the hidden character;
// the line is the item without the span's tags.
bool TakePoemLine(std::string& item) {
    constexpr std::string_view kRedSpan = "<font style=\"color:red\">";
    constexpr std::string_view kFontEnd = "</font>";
    const std::size_t span = core::FindCharacterAligned(item, kRedSpan);
    if (span == std::string_view::npos)
        return false;
    item.erase(span, kRedSpan.size());
    const std::size_t end = core::FindCharacterAligned(item, kFontEnd);
    if (end != std::string_view::npos)
        item.erase(end, kFontEnd.size());
    return true;
}

std::string NameTestPiece(std::string_view page) {
    const std::string start = "<br><font color=#CC3300><b>\xA3\xA0\xA3\xA0";
    const std::string end = "<br><br></ul>" + std::string(16, ' ') + "</span><center><span class=";
    const std::string piece =
        core::ReplaceInTurn(core::TextBetween(page, start, end), {{"<br>", "\r\n"},
                                                                  {"</ul><font color=green><b>\xA3\xA0", ""},
                                                                  {"</b></font>", ""},
                                                                  {"<ul><li>", ""},
                                                                  {"<li>", ""}});
    return core::ReplaceInTurn(piece, {{"</font></b>", ""}, {"<font color=green><b>", ""}, {"&nbsp;", ""}});
}

// Only the number after the total-score title is the site's score; other equal numbers
// in the reading stay as they are.
std::string WithOwnScore(std::string text, int ownScore) {
    static const std::string title = Utf8ToGbk("总评数理得分：");
    static const std::string unit = Utf8ToGbk("分 ");
    const std::string siteScore = core::TextBetween(text, title, unit);
    if (siteScore.empty())
        return text;
    const std::size_t at = core::FindCharacterAligned(text, title + siteScore);
    if (at != std::string_view::npos)
        text.replace(at + title.size(), siteScore.size(), std::to_string(ownScore));
    return text;
}

}  // namespace

std::string AcrosticWaitingText() { return Utf8ToGbk("请稍后......"); }

ToolRequest AcrosticPoemRequest(const SiteHosts& hosts, std::string_view characters, std::string_view form,
                                std::string_view mode) {
    return MakeToolRequest(hosts.d, kSiteSettingD, "/baiduapp/cts.php",
                           "yingcz=" + UrlEncodeGbk(characters) + "&cipaiid=" + PoemFormField(form) +
                               "&poemC_type=" + HidingModeField(mode));
}

AcrosticPoem ReadAcrosticPoemPage(std::string_view page) {
    AcrosticPoem result{.poem = {}, .status = Utf8ToGbk("已完成")};
    for (std::string item : textmatch::CutAllBetween(page, "<li>", "</li>"))
        if (TakePoemLine(item))
            result.poem += item + "\r\n";
    return result;
}

AcrosticPoem AcrosticPoemMessage(std::string message) { return {.poem = {}, .status = std::move(message)}; }

ToolRequest NameTestRequest(const SiteHosts& hosts, std::string_view familyName, std::string_view givenName) {
    return MakeToolRequest(
        hosts.e, kSiteSettingE, "/name2.php",
        "xing=" + UrlEncodeGbk(familyName) + "&ming=" + UrlEncodeGbk(givenName) + "&Input=%BF%AA%CA%BC%B2%E2%CA%D4");
}

NameTest ReadNameTestPage(std::string_view page, std::string_view familyName, std::string_view givenName,
                          const core::ThreeTalentsTable& verdicts) {
    const int ownScore = core::ScoreName(std::string(familyName) + std::string(givenName), verdicts);
    static const std::string moreInfo = Utf8ToGbk("更多信息：");
    return {.text = core::ReplaceInTurn(WithOwnScore(NameTestPiece(page), ownScore), {{moreInfo, ""}})};
}

NameTest NameTestMessage(std::string message) { return {.text = std::move(message)}; }

}  // namespace qiming::web
