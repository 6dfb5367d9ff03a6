#include "remote/statements.h"

#include <algorithm>

namespace qiming::remote {

namespace {

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The title as the body of a single-quoted SQL string: every quote doubled.
std::string QuotedTitle(std::string_view title) {
    std::string quoted;
    for (char c : title) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted;
}

}  // namespace

std::string SelectStatement(std::string_view table, std::string_view fields, std::string_view condition) {
    std::string statement = "select ";
    statement += fields.empty() ? std::string_view("*") : fields;
    statement += " from ";
    statement += table;
    if (!condition.empty()) {
        statement += " where ";
        statement += condition;
    }
    return statement;
}

std::string DynastyCondition(int dynasty) { return " n_id=" + std::to_string(dynasty); }

std::optional<std::string> PoetTitlesCondition(int dynasty, std::string_view poetId) {
    if (!IsWholeNumber(poetId))
        return std::nullopt;
    return "id1= " + std::to_string(dynasty) + " and  id2= " + std::string(poetId);
}

std::optional<std::string> PoemNumberCondition(std::string_view number) {
    if (!IsWholeNumber(number))
        return std::nullopt;
    return "id= " + std::string(number);
}

std::string PoemTextCondition(std::string_view title) { return " title like '%" + QuotedTitle(title) + "%'"; }

std::optional<std::string> PoetPoemTextCondition(std::string_view title, std::string_view poetId) {
    if (!IsWholeNumber(poetId))
        return std::nullopt;
    return "id2= " + std::string(poetId) + " and title='" + QuotedTitle(title) + "'";
}

std::optional<std::string> PoemsWithCharacterCondition(std::string_view character) {
    const bool oneGbkCharacter = character.size() == 2 && static_cast<unsigned char>(character[0]) >= 0x81;
    if (!oneGbkCharacter)
        return std::nullopt;
    return " content like '%" + std::string(character) + "%'";
}

std::string NoticeCondition(std::string_view key) { return "gongneng='" + std::string(key) + "'"; }

}  // namespace qiming::remote
