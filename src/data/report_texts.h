#pragma once
// The local database as the name report's source of 81-number and three-talents texts.
#include "core/numerology_text_source.h"

namespace qiming::data {

class LocalDatabase;

// Each text is one query of the open database, with its line breaks converted; a database
// that is not open or a missing record gives no record.
class DatabaseNumerologyTexts final : public core::NumerologyTexts {
public:
    explicit DatabaseNumerologyTexts(LocalDatabase& database) : database_(database) {}
    std::optional<core::NumberMeaning> N81Record(int number) const override;
    std::optional<core::ThreeTalentsText> ThreeTalentsRecord(std::string_view key) const override;

private:
    LocalDatabase& database_;
};

}  // namespace qiming::data
