#pragma once
// Constellation, zodiac and blood-type matching: each posts the two choices to an outside
// fortune site and cuts the answer out of the returned page. Texts are GBK.
#include <string>
#include <string_view>

#include "web/site_hosts.h"
#include "web/tool_request.h"

namespace qiming::web {

struct ConstellationMatch {
    std::string result;  // label 标签星座配对结果
    std::string detail;  // label 标签星座配对结果1
    std::string text;    // edit box 编辑框星座配对结果

    bool operator==(const ConstellationMatch&) const = default;
};

struct ZodiacMatch {
    std::string text;  // edit box 编辑框生肖查看

    bool operator==(const ZodiacMatch&) const = default;
};

struct BloodTypeMatch {
    std::string text;  // edit box 编辑框血型配对

    bool operator==(const BloodTypeMatch&) const = default;
};

// Own and partner's signs as the lists show them, e.g. 白羊座.
ToolRequest ConstellationMatchRequest(const SiteHosts& hosts, std::string_view ownSign, std::string_view partnerSign);
ConstellationMatch ReadConstellationMatchPage(std::string_view page);
ConstellationMatch ConstellationMatchMessage(std::string message);

// Own and partner's animals, e.g. 鼠; sent as raw GBK bytes.
ToolRequest ZodiacMatchRequest(const SiteHosts& hosts, std::string_view ownAnimal, std::string_view partnerAnimal);
ZodiacMatch ReadZodiacMatchPage(std::string_view page);
ZodiacMatch ZodiacMatchMessage(std::string message);

// Blood types "AB", "A", "B" or "O".
ToolRequest BloodTypeMatchRequest(const SiteHosts& hosts, std::string_view ownType, std::string_view partnerType);
BloodTypeMatch ReadBloodTypeMatchPage(std::string_view page);
BloodTypeMatch BloodTypeMatchMessage(std::string message);

}  // namespace qiming::web
