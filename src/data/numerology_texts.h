#pragma once
// The numerology texts of the local database: the three-talents records of table SC
// and the 81-number texts of table N81. Results are GBK texts with their HTML line
// breaks already converted. A database that is not open, a key that is not stored or
// an engine error all give empty texts; `engineError`, when given, receives the
// engine's description of an error (empty otherwise).
#include <QString>

#include <string>
#include <string_view>

#include "core/three_talents.h"

namespace qiming::data {

class LocalDatabase;

// One query of SC for a three-element key (GBK, heaven + person + earth, e.g. 土金火).
core::ThreeTalentsRecord LookupThreeTalents(LocalDatabase& database, std::string_view gbkKey,
                                            QString* engineError = nullptr);

// Every SC record, read once, for scoring many names. Equal, key by key, to
// LookupThreeTalents. Empty when the database is not open.
core::ThreeTalentsTable LoadThreeTalentsTable(LocalDatabase& database, QString* engineError = nullptr);

// The three-talents records the program carries inside itself (numerology_seed.h), in
// the form LoadThreeTalentsTable gives: for when the database cannot give them.
core::ThreeTalentsTable CompiledThreeTalentsTable();

// Field positions of N81.
enum class NumberField { Summary = 1, Verdict = 2, Foundation = 3, Meaning = 4 };

// One text of a number (one query), e.g. the summary of 15.
std::string ReadNumberText(LocalDatabase& database, int number, NumberField field, QString* engineError = nullptr);

struct NumberTexts {
    std::string summary;     // shown after 数理:, line breaks as CR LF
    std::string verdict;     // shown in parentheses after the summary
    std::string foundation;  // shown after 基业：
    std::string meaning;     // shown after 含意：
};
// The four texts of a number, each fetched by its own query.
NumberTexts ReadNumberTexts(LocalDatabase& database, int number, QString* engineError = nullptr);

}  // namespace qiming::data
