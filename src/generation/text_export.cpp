#include "generation/text_export.h"

#include "core/text.h"

namespace qiming::generation {

QStringList TextExportFilters() { return {FilterOf(TextEncoding::Gbk), FilterOf(TextEncoding::Utf8)}; }

QString FilterOf(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8 文本文件 (*.txt)")
                                          : QStringLiteral("GBK 文本文件 (*.txt)");
}

TextEncoding EncodingOfFilter(const QString& filter) {
    return filter == FilterOf(TextEncoding::Utf8) ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GBK");
}

std::optional<TextEncoding> EncodingNamed(const QString& name) {
    for (TextEncoding encoding : {TextEncoding::Gbk, TextEncoding::Utf8})
        if (name.compare(EncodingName(encoding), Qt::CaseInsensitive) == 0)
            return encoding;
    return std::nullopt;
}

std::string EncodeExportText(const QString& text, TextEncoding encoding) {
    const std::string utf8 = text.toStdString();
    return encoding == TextEncoding::Utf8 ? utf8 : core::Utf8ToGbk(utf8);
}

}  // namespace qiming::generation
