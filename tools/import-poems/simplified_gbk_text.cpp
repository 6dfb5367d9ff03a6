#include "import-poems/simplified_gbk_text.h"

#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MaxMatchSegmentation.hpp>
#include <opencc/Segments.hpp>
#include <opencc/UTF8Util.hpp>

#include <QList>

#include <algorithm>
#include <set>
#include <string>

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

// Hands the conversion the whole text as one piece.
class WholeText : public opencc::Segmentation {
public:
    opencc::SegmentsPtr Segment(const std::string& text) const override {
        return std::make_shared<opencc::Segments>(std::initializer_list<std::string>{text});
    }
};

std::set<std::string> Keys(const opencc::Dict& dict) {
    std::set<std::string> keys;
    for (const auto& entry : *dict.GetLexicon())
        keys.insert(entry->Key());
    return keys;
}

bool OneCharacterKeys(const opencc::Dict& dict) {
    const auto lexicon = dict.GetLexicon();
    return std::all_of(lexicon->begin(), lexicon->end(), [](const auto& entry) {
        const std::string key = entry->Key();
        return !key.empty() && opencc::UTF8Util::NextCharLength(key.c_str()) == key.size();
    });
}

// The converter first cuts the text at the longest phrases of one dictionary, then
// converts each piece by the longest matches of a group of dictionaries. When every
// dictionary of the group holds the cutting dictionary's phrases or single characters
// only, the group's longest match at any place is the phrase cut there (or one
// character), so converting the text whole gives the same text without the cutting pass,
// which costs a third of the converter's time. Any other set-up is kept as it is.
std::shared_ptr<opencc::Converter> WithoutPhraseCut(const std::shared_ptr<opencc::Converter>& converter) {
    const auto cut = std::dynamic_pointer_cast<opencc::MaxMatchSegmentation>(converter->GetSegmentation());
    const auto conversions = converter->GetConversionChain()->GetConversions();
    if (!cut || conversions.size() != 1)
        return converter;
    const auto group = std::dynamic_pointer_cast<opencc::DictGroup>(conversions.front()->GetDict());
    if (!group)
        return converter;
    const std::set<std::string> phrases = Keys(*cut->GetDict());
    for (const auto& dict : group->GetDicts())
        if (!OneCharacterKeys(*dict) && Keys(*dict) != phrases)
            return converter;
    return std::make_shared<opencc::Converter>(kTraditionalToSimplified, std::make_shared<WholeText>(),
                                               converter->GetConversionChain());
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
    : converter_(WithoutPhraseCut(opencc::Config().NewFromFile(kTraditionalToSimplified))) {}

SimplifiedGbkText::~SimplifiedGbkText() = default;

QString SimplifiedGbkText::operator()(std::string_view utf8) {
    const std::string simplified = converter_->Convert(std::string(utf8));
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
