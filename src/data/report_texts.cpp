#include "data/report_texts.h"

#include "core/text.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"

namespace qiming::data {

std::optional<core::NumberMeaning> DatabaseNumerologyTexts::N81Record(int number) const {
    QString error;
    const NumberTexts texts = ReadNumberTexts(database_, number, &error);
    Keep(error);
    if (texts.summary.empty() && texts.verdict.empty() && texts.foundation.empty() && texts.meaning.empty())
        return std::nullopt;
    return core::NumberMeaning{core::GbkToUtf8(texts.summary), core::GbkToUtf8(texts.verdict),
                               core::GbkToUtf8(texts.foundation), core::GbkToUtf8(texts.meaning)};
}

std::optional<core::ThreeTalentsText> DatabaseNumerologyTexts::ThreeTalentsRecord(std::string_view key) const {
    QString error;
    const core::ThreeTalentsRecord record = LookupThreeTalents(database_, core::Utf8ToGbk(key), &error);
    Keep(error);
    if (record.heading.empty() && record.verdict.empty() && record.explanation.empty())
        return std::nullopt;
    return core::ThreeTalentsText{core::GbkToUtf8(record.heading), core::GbkToUtf8(record.verdict),
                                  core::GbkToUtf8(record.explanation)};
}

}  // namespace qiming::data
