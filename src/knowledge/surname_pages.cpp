#include "knowledge/surname_pages.h"

#include "core/lookups.h"
#include "core/text.h"
#include "knowledge/html_page.h"
#include "knowledge/knowledge_content.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::knowledge {

namespace {

QString ReadingOf(const ClassicSurname& surname) {
    if (!surname.reading.isEmpty())
        return surname.reading;
    return QString::fromStdString(core::PinyinText(qtgbk::ToGbk(surname.name), false));
}

QString RubyName(const ClassicSurname& surname) {
    return QStringLiteral("<ruby>%1<rt>%2</rt></ruby>").arg(surname.name.toHtmlEscaped(), ReadingOf(surname));
}

}  // namespace

QString SurnameOriginsPage() {
    QString body = QStringLiteral("<h1>姓氏起源</h1>\n<p>常见姓氏的来历，按姓氏排列。</p>\n<p class=\"yinjie\">");
    for (const SurnameOrigin& origin : SurnameOrigins())
        body += Link(QStringLiteral("#") + origin.surname, origin.surname) + QLatin1Char(' ');
    body += QStringLiteral("</p>\n");
    for (const SurnameOrigin& origin : SurnameOrigins())
        body += QStringLiteral("<h2 id=\"%1\">%1姓</h2>\n<p>%2</p>\n")
                    .arg(origin.surname.toHtmlEscaped(), origin.origin.toHtmlEscaped());
    return HtmlPage(QStringLiteral("姓氏起源"), body);
}

QString SurnameListPage() {
    QString body = QStringLiteral(
        "<h1>百家姓</h1>\n<p>北宋初年成书的蒙学读物，四字一句，前四姓为赵钱孙李。每个姓氏上方注有拼音（不标声调）。</"
        "p>\n<div class=\"bjx\">\n");
    for (const std::vector<ClassicSurname>& line : ClassicSurnameLines()) {
        body += QStringLiteral("<p>");
        for (const ClassicSurname& surname : line)
            body += RubyName(surname) + QLatin1Char(' ');
        body += QStringLiteral("</p>\n");
    }
    return HtmlPage(QStringLiteral("百家姓"), body + QStringLiteral("</div>\n"));
}

}  // namespace qiming::knowledge
