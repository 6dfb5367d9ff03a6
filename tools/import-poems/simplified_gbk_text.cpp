#include "import-poems/simplified_gbk_text.h"

#include <opencc/SimpleConverter.hpp>

#include <QList>

#include "core/text.h"

namespace qiming::import_poems {

namespace {

constexpr char kTraditionalToSimplified[] = "t2s.json";

// Look-alikes outside GBK that have a GBK twin.
QString ReplaceLookAlikes(QString text) {
    return text.replace(QChar(0x30FB), QChar(0x00B7));  // katakana middle dot -> middle dot
}

}  // namespace

QString FitToGbk(const QString& text) {
    if (core::TryUtf8ToGbk(text.toStdString()))
        return text;
    QString fitted;
    for (const uint ucs4 : text.toUcs4()) {
        const auto codePoint = static_cast<char32_t>(ucs4);
        const QString character = QString::fromUcs4(&codePoint, 1);
        fitted += core::TryUtf8ToGbk(character.toStdString()) ? character : kMissingCharacter;
    }
    return fitted;
}

SimplifiedGbkText::SimplifiedGbkText()
    : converter_(std::make_unique<opencc::SimpleConverter>(kTraditionalToSimplified)) {}

SimplifiedGbkText::~SimplifiedGbkText() = default;

QString SimplifiedGbkText::operator()(std::string_view utf8) const {
    const std::string simplified = converter_->Convert(utf8.data(), utf8.size());
    return FitToGbk(ReplaceLookAlikes(QString::fromStdString(simplified)));
}

}  // namespace qiming::import_poems
