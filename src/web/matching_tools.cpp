#include "web/matching_tools.h"

#include "core/text.h"
#include "core/text_cut.h"
#include "textmatch/regex_matcher.h"
#include "web/url_encoding.h"

namespace qiming::web {

namespace {

using core::Utf8ToGbk;

constexpr std::string_view kLineBreak = "\r\n";

std::string BreaksToLines(std::string_view text) { return core::ReplaceAllExact(text, "<br>", kLineBreak); }

std::string BloodTypePath(const BloodTypeAppKeys& keys) {
    return "/xuexing/index.asp?canvas_pos=search&keyword=%E8%A1%80%E5%9E%8B%E9%85%8D%E5%AF%B9&app_qid=" + keys.appQid +
           "&app_sid=1179&app_cid=0&bd_user=" + keys.bdUser + "&bd_sig=" + keys.bdSig;
}

}  // namespace

ToolRequest ConstellationMatchRequest(const SiteHosts& hosts, std::string_view ownSign, std::string_view partnerSign) {
    return MakeToolRequest(hosts.a, kSiteSettingA, "/starpd/index.asp",
                           "chk=xingzuopeidui&p1=" + UrlEncodeGbk(ownSign) + "&p2=" + UrlEncodeGbk(partnerSign) +
                               "&imgbtngo.x=51&imgbtngo.y=18");
}

ConstellationMatch ReadConstellationMatchPage(std::string_view page) {
    static const std::string resultTitle = Utf8ToGbk("星座配对结果：");
    static const std::string detailMarker = Utf8ToGbk(">返回首页</a></span>");
    return {
        .result = resultTitle + core::TextBetween(page, resultTitle, "</div>"),
        .detail = BreaksToLines(core::TextBetween(page, detailMarker, "</div>")),
        .text = BreaksToLines(core::TextBetween(page, "border-top:dashed 1px #fff;\">", "</div>")),
    };
}

ConstellationMatch ConstellationMatchMessage(std::string message) {
    return {.result = std::move(message), .detail = {}, .text = {}};
}

ToolRequest ZodiacMatchRequest(const SiteHosts& hosts, std::string_view ownAnimal, std::string_view partnerAnimal) {
    return MakeToolRequest(hosts.b, kSiteSettingB, "/shengxiaopeidui.asp",
                           "chk=shengxiaopeidui&p5=" + UrlDecodeGbk(ownAnimal) + "&p6=" + UrlDecodeGbk(partnerAnimal) +
                               "&Submit=%BF%EC%CB%D9%C5%E4%B6%D4");
}

ZodiacMatch ReadZodiacMatchPage(std::string_view page) {
    const std::string headline =
        core::ReplaceAllExact(core::TextBetween(page, "><font color=#FF0000>", "</font></td>"), "&nbsp;", "  ");
    std::string cells;
    for (const auto& cell : textmatch::CutAllBetween(page, "td valign=\"middle\">", "</td>", "<br>", "<br>"))
        cells += BreaksToLines(cell);
    return {.text = headline + std::string(kLineBreak) + cells};
}

ZodiacMatch ZodiacMatchMessage(std::string message) { return {.text = std::move(message)}; }

ToolRequest BloodTypeMatchRequest(const SiteHosts& hosts, std::string_view ownType, std::string_view partnerType) {
    return MakeToolRequest(hosts.a, kSiteSettingA, BloodTypePath(hosts.bloodTypeApp),
                           "chk=xuexingpeidui&p3=" + std::string(ownType) + "&p4=" + std::string(partnerType) +
                               "&imageField.x=39&imageField.y=12");
}

BloodTypeMatch ReadBloodTypeMatchPage(std::string_view page) {
    static const std::string title = Utf8ToGbk("配对血型：");
    const std::string pair = core::TextBetween(page, "<font color=#FF6666>", "</font> <br />");
    const std::string verdict = core::TextBetween(page, "<font color=#FF6666><b>", "</b></font><br />");
    const std::string explanation = BreaksToLines(core::TextBetween(page, "</b></font><br />", "</div>"));
    return {.text = title + pair + "\r\n\r\n" + verdict + "\r\n\r\n" + explanation};
}

BloodTypeMatch BloodTypeMatchMessage(std::string message) { return {.text = std::move(message)}; }

}  // namespace qiming::web
