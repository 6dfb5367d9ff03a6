#pragma once
// The HTML line breaks stored in the database texts, turned into CR LF or removed
// according to the field the text comes from. Letter case is ignored ("<br>" counts).
#include <QString>

namespace qiming::data {

enum class BreakField {
    ThreeTalentsExplanation,  // SC position 3: "<BR>", then "<br />", become CR LF
    NumberSummary,            // N81 position 1: "<BR>" becomes CR LF
    NumberDetail,             // N81 positions 2, 3 and 4: "<BR>" is removed
};

QString ReplaceHtmlBreaks(QString text, BreakField field);

}  // namespace qiming::data
