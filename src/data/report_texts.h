#pragma once
// The local database as the name report's source of 81-number and three-talents texts.
#include <QString>

#include <utility>

#include "core/numerology_text_source.h"

namespace qiming::data {

class LocalDatabase;

// Each text is one query of the open database, with its line breaks converted; a database
// that is not open or a missing record gives no record. An engine error is kept until
// TakeEngineError() hands it to the window that shows it.
class DatabaseNumerologyTexts final : public core::NumerologyTexts {
public:
    explicit DatabaseNumerologyTexts(LocalDatabase& database) : database_(database) {}
    std::optional<core::NumberMeaning> N81Record(int number) const override;
    std::optional<core::ThreeTalentsText> ThreeTalentsRecord(std::string_view key) const override;
    // The engine's description of the last failed query since the last call, or empty.
    QString TakeEngineError() const { return std::exchange(engineError_, QString()); }

private:
    void Keep(const QString& error) const {
        if (!error.isEmpty())
            engineError_ = error;
    }
    LocalDatabase& database_;
    mutable QString engineError_;
};

}  // namespace qiming::data
