#pragma once
// The stored texts the name report quotes: the 81-number table (N81) and the
// three-talents verdicts (SC). The database module provides them; tests use
// a small fake. Texts are UTF-8 and ready to show: the stored HTML line breaks
// are already turned into CR LF (N81 field 1, SC description) or removed.

#include <optional>
#include <string>
#include <string_view>

namespace qiming::core {

// Fields 1 to 4 of an N81 row.
struct NumberMeaning {
    std::string title;       // field 1, may hold CR LF
    std::string luck;        // field 2
    std::string foundation;  // field 3, 基业
    std::string meaning;     // field 4, 含意
};

struct ThreeTalentsText {
    std::string heading;
    std::string verdict;
    std::string description;
};

class NumerologyTexts {
public:
    virtual ~NumerologyTexts() = default;
    // The N81 row of a grid number, or empty when the table has none.
    virtual std::optional<NumberMeaning> N81Record(int number) const = 0;
    // The SC record of three elements (heaven, person, earth; e.g. "木火土"),
    // or empty when there is none.
    virtual std::optional<ThreeTalentsText> ThreeTalentsRecord(std::string_view key) const = 0;
};

}  // namespace qiming::core
