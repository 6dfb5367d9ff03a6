#include "import-poems/simplified_gbk_text.h"

#include <opencc/SimpleConverter.hpp>

#include <QList>

#include <algorithm>

namespace qiming::import_poems {

namespace {

constexpr char kTraditionalToSimplified[] = "t2s.json";
constexpr char kSeparator = '\n';

// A text the converter cannot take joined with others: one holding the separator, or a
// NUL, where the converter stops reading.
bool StandsAlone(std::string_view text) { return text.find_first_of(std::string_view("\n\0", 2)) != text.npos; }

// Look-alikes outside GBK that have a GBK twin.
QString ReplaceLookAlikes(QString text) {
    return text.replace(QChar(0x30FB), QChar(0x00B7));  // katakana middle dot -> middle dot
}

}  // namespace

QString FitToGbk(const QString& text, core::Utf8ToGbkEncoder& gbk) {
    if (gbk.TryEncode(text.toStdString()))
        return text;
    QString fitted;
    for (const uint ucs4 : text.toUcs4()) {
        const auto codePoint = static_cast<char32_t>(ucs4);
        const QString character = QString::fromUcs4(&codePoint, 1);
        fitted += gbk.TryEncode(character.toStdString()) ? character : kMissingCharacter;
    }
    return fitted;
}

QString FitToGbk(const QString& text) {
    core::Utf8ToGbkEncoder gbk;
    return FitToGbk(text, gbk);
}

SimplifiedGbkText::SimplifiedGbkText()
    : converter_(std::make_unique<opencc::SimpleConverter>(kTraditionalToSimplified)) {}

SimplifiedGbkText::~SimplifiedGbkText() = default;

QString SimplifiedGbkText::operator()(std::string_view utf8) {
    const std::string simplified = converter_->Convert(utf8.data(), utf8.size());
    return FitToGbk(ReplaceLookAlikes(QString::fromStdString(simplified)), gbk_);
}

// No dictionary entry of the converter holds a line break, so no match spans one: texts
// joined by line breaks convert exactly as each one alone. GBK fitting and look-alikes go
// character by character, so they do not care either.
QStringList SimplifiedGbkText::operator()(const std::vector<std::string_view>& utf8Texts) {
    if (std::none_of(utf8Texts.begin(), utf8Texts.end(), StandsAlone)) {
        std::string joined;
        for (std::size_t i = 0; i < utf8Texts.size(); ++i) {
            if (i > 0)
                joined += kSeparator;
            joined += utf8Texts[i];
        }
        QStringList converted = (*this)(joined).split(QLatin1Char(kSeparator));
        if (converted.size() == static_cast<qsizetype>(utf8Texts.size()))
            return converted;
    }
    QStringList converted;
    for (const std::string_view text : utf8Texts)
        converted << (*this)(text);
    return converted;
}

}  // namespace qiming::import_poems
