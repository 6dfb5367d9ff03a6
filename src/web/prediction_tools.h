#pragma once
// Boy-or-girl prediction, number reading and fingerprint reading: forms posted to the
// prediction pages of an outside fortune site and the answers cut out of the page.
// Texts are GBK.
#include <optional>
#include <string>
#include <string_view>

#include "web/site_hosts.h"
#include "web/tool_request.h"

namespace qiming::web {

struct BoyOrGirlPrediction {
    std::string text;  // edit box 编辑框生男生女查询结果

    bool operator==(const BoyOrGirlPrediction&) const = default;
};

// Mother's name, age ("18".."45") and month of conception ("1".."12").
ToolRequest BoyOrGirlRequest(const SiteHosts& hosts, std::string_view motherName, std::string_view age,
                             std::string_view month);
BoyOrGirlPrediction ReadBoyOrGirlPage(std::string_view page);
BoyOrGirlPrediction BoyOrGirlMessage(std::string message);

// Which radio button of the number page is selected.
enum class NumberKind { QQ, Mobile, Other, None };

struct NumberReading {
    std::string number;       // edit box 编辑框分析号码结果
    std::string luck;         // edit box 编辑框分析号码结果1
    std::string personality;  // edit box 编辑框分析号码结果2

    bool operator==(const NumberReading&) const = default;
};

// The number as typed; blanks, half-width and full-width, are removed before sending.
ToolRequest NumberReadingRequest(const SiteHosts& hosts, std::string_view number, NumberKind kind);
NumberReading ReadNumberReadingPage(std::string_view page);
NumberReading NumberReadingMessage(std::string message);

struct FingerprintReading {
    std::string codeTitle;                   // label 标签指纹代码为
    std::string code;                        // label 标签指纹代码
    std::optional<std::string> personality;  // label 标签性格解析; nullopt: left as it is

    bool operator==(const FingerprintReading&) const = default;
};

// The title label's text before any reading: "您的指纹代码为：" and a line break.
std::string FingerprintCodeTitle();

// The request goes out whatever the code holds.
ToolRequest FingerprintRequest(const SiteHosts& hosts, std::string_view code);
// A code of more than four bytes shows the page's reading; a shorter one an error text.
// Whether a code is long enough for the site to read (a shorter one gets the error reading,
// whatever the site answers).
bool FingerprintCodeIsReadable(std::string_view code);
FingerprintReading ReadFingerprintPage(std::string_view page, std::string_view code);
FingerprintReading FingerprintMessage(std::string message);

}  // namespace qiming::web
