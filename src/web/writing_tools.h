#pragma once
// The acrostic poem and the online name test: forms posted to outside naming sites and
// the answers cut out of the page. Texts are GBK.
#include <string>
#include <string_view>

#include "core/three_talents.h"
#include "web/site_hosts.h"
#include "web/tool_request.h"

namespace qiming::web {

struct AcrosticPoem {
    std::string poem;    // edit box 编辑框_诗词, one line of the poem after another
    std::string status;  // label 标签藏头诗提示

    bool operator==(const AcrosticPoem&) const = default;
};

// Status shown while the poem is being fetched: "请稍后......".
std::string AcrosticWaitingText();

// The characters to hide, the poem form as the list shows it ("五言绝句" or "七言律诗")
// and the hiding mode ("藏头", "藏中" or "藏尾").
ToolRequest AcrosticPoemRequest(const SiteHosts& hosts, std::string_view characters, std::string_view form,
                                std::string_view mode);
AcrosticPoem ReadAcrosticPoemPage(std::string_view page);
AcrosticPoem AcrosticPoemMessage(std::string message);

struct NameTest {
    std::string text;  // edit box 编辑框生辰八字

    bool operator==(const NameTest&) const = default;
};

ToolRequest NameTestRequest(const SiteHosts& hosts, std::string_view familyName, std::string_view givenName);
// The site's reading, with its total score replaced by the program's own score of the
// full name.
NameTest ReadNameTestPage(std::string_view page, std::string_view familyName, std::string_view givenName,
                          const core::ThreeTalentsTable& verdicts);
NameTest NameTestMessage(std::string message);

}  // namespace qiming::web
