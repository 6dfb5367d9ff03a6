#pragma once
// What every online tool page needs: the shared page client, the sites' hosts, what the
// offline answers read, and the conversions between the window's text and the tools' GBK
// text.
#include <QString>

#include <string>

#include "core/text.h"
#include "fortune/tool_answers.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/funtools/tool_page_widgets.h"
#include "web/page_client.h"
#include "web/site_hosts.h"

namespace qiming::ui {

struct OnlineToolContext {
    web::PageClient& client;
    web::SiteHosts hosts;
    fortune::OfflineSources sources;
};

// A tool's GBK output as the window shows it; "\r\n" line breaks become "\n".
inline QString ShownText(const std::string& gbk) { return ShownLines(core::GbkToUtf8(gbk)); }

}  // namespace qiming::ui
