#include "data/html_breaks.h"

namespace qiming::data {

QString ReplaceHtmlBreaks(QString text, BreakField field) {
    static const QString lineBreak = QStringLiteral("\r\n");
    static const QString br = QStringLiteral("<BR>");
    switch (field) {
        case BreakField::ThreeTalentsExplanation:
            text.replace(br, lineBreak, Qt::CaseInsensitive);
            text.replace(QStringLiteral("<br />"), lineBreak, Qt::CaseInsensitive);
            break;
        case BreakField::NumberSummary: text.replace(br, lineBreak, Qt::CaseInsensitive); break;
        case BreakField::NumberDetail: text.remove(br, Qt::CaseInsensitive); break;
    }
    return text;
}

}  // namespace qiming::data
