#pragma once
// The frame every page of the knowledge site shares: UTF-8 with the charset declared and
// the one stylesheet linked.
#include <QString>

namespace qiming::knowledge {

// A whole page around `body` (HTML); `title` is plain text.
QString HtmlPage(const QString& title, const QString& body);

// `<a href="href">text</a>` with the text escaped.
QString Link(const QString& href, const QString& text);

}  // namespace qiming::knowledge
