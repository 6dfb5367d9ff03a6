#include "web/prediction_tools.h"

#include "core/text.h"
#include "core/text_cut.h"
#include "web/url_encoding.h"

namespace qiming::web {

namespace {

using core::Utf8ToGbk;

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";

std::string KindField(NumberKind kind) {
    switch (kind) {
        case NumberKind::QQ: return "QQ%BA%C5%C2%EB";
        case NumberKind::Mobile: return "%CA%D6%BB%FA%BA%C5%C2%EB";
        case NumberKind::Other: return "&Submit1";  // the site's own form sends an empty k and a bare Submit1 here
        case NumberKind::None: break;
    }
    return {};
}

// A title followed by the piece of the page after `marker`, stripped of the site's spans.
std::string TitledPiece(std::string_view title, std::string_view page, std::string_view marker,
                        std::string_view endMarker) {
    const std::string piece = core::TextBetween(page, marker, endMarker);
    return std::string(title) + core::ReplaceInTurn(piece, {{"<span class=\"red\">", ""},
                                                            {"</span></td>", ""},
                                                            {"</span>", ""},
                                                            {"<font color=blue><strong>", ""},
                                                            {"</strong></font>", ""}});
}

}  // namespace

ToolRequest BoyOrGirlRequest(const SiteHosts& hosts, std::string_view motherName, std::string_view age,
                             std::string_view month) {
    return MakeToolRequest(hosts.c, kSiteSettingC, "/yuce/snsn.asp",
                           "act=ok&cs=1&mqname=" + UrlEncodeGbk(motherName) + "&nn=" + std::string(age) +
                               "&yue=" + std::string(month) + "&sub=%BF%AA%CA%BC%CD%C6%CB%E3");
}

BoyOrGirlPrediction ReadBoyOrGirlPage(std::string_view page) {
    const std::string piece = core::TextBetween(page, "#0000FF\">", "</font><br><br>");
    return {.text = core::ReplaceInTurn(piece,
                                        {{"</font>", " "}, {"<br>", "\r\n"}, {"&nbsp;<font color=\"#FF0000\">", ""}})};
}

BoyOrGirlPrediction BoyOrGirlMessage(std::string message) { return {.text = std::move(message)}; }

ToolRequest NumberReadingRequest(const SiteHosts& hosts, std::string_view number, NumberKind kind) {
    const std::string digits = core::ReplaceAllExact(core::ReplaceAllExact(number, " ", ""), kFullWidthSpace, "");
    return MakeToolRequest(hosts.c, kSiteSettingC, "/yuce/hmjx.asp",
                           "act=ok&word=" + digits + "&k=" + KindField(kind) + "&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6");
}

NumberReading ReadNumberReadingPage(std::string_view page) {
    static const std::string numberTitle = Utf8ToGbk("您分析的号码：");
    static const std::string luckTitle = Utf8ToGbk("号码吉凶分析：");
    static const std::string personalityTitle = Utf8ToGbk("主人个性分析：");
    const std::string numberPiece = core::TextBetween(page, numberTitle, "</td>");
    return {
        .number = numberTitle + core::ReplaceInTurn(
                                    numberPiece, {{"<span class=\"red\">", ""}, {"</span></td>", ""}, {"</span>", ""}}),
        .luck = TitledPiece(luckTitle, page, ">" + luckTitle, "</span>"),
        .personality = TitledPiece(personalityTitle, page, ">" + personalityTitle, "</td>"),
    };
}

NumberReading NumberReadingMessage(std::string message) {
    return {.number = std::move(message), .luck = {}, .personality = {}};
}

std::string FingerprintCodeTitle() { return Utf8ToGbk("您的指纹代码为：") + "\r\n"; }

ToolRequest FingerprintRequest(const SiteHosts& hosts, std::string_view code) {
    return MakeToolRequest(hosts.c, kSiteSettingC, "/yuce/zwsm.asp",
                           "act=ok&zwdm=" + std::string(code) + "&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3");
}

bool FingerprintCodeIsReadable(std::string_view code) {
    constexpr std::size_t kShortestCode = 5;
    return code.size() >= kShortestCode;
}

FingerprintReading ReadFingerprintPage(std::string_view page, std::string_view code) {
    if (!FingerprintCodeIsReadable(code))
        return {.codeTitle = {}, .code = Utf8ToGbk("指纹代码出错，请输入5个x或o的字母"), .personality = std::nullopt};
    static const std::string marker = Utf8ToGbk("性格解析：<font color=ff1100>");
    return {.codeTitle = FingerprintCodeTitle(),
            .code = std::string(code),
            .personality = core::TextBetween(page, marker, "</font>")};
}

FingerprintReading FingerprintMessage(std::string message) {
    return {.codeTitle = FingerprintCodeTitle(), .code = std::move(message), .personality = std::string()};
}

}  // namespace qiming::web
