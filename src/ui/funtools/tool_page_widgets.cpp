#include "ui/funtools/tool_page_widgets.h"

namespace qiming::ui {

QString ShownLines(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace qiming::ui
