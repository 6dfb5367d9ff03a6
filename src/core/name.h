#pragma once
// A full name as a value: its family and given characters. Made once where a name enters
// the program and passed as it is; only views and exports turn it into text again.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "core/hanzi.h"

namespace qiming::core {

class Name {
public:
    static constexpr std::size_t kMaxFamily = 2;
    static constexpr std::size_t kMaxGiven = 2;

    // The empty name (no characters).
    Name() = default;

    // A family name of one or two characters and a given name of one or two; nullopt otherwise.
    static std::optional<Name> Of(std::span<const Hanzi> family, std::span<const Hanzi> given);
    // Two to four characters cut as the numerology cuts a full name: 2 → 1 + 1, 3 → 1 + 2,
    // 4 → 2 + 2.
    static std::optional<Name> FromFull(std::span<const Hanzi> characters);

    std::span<const Hanzi> Family() const { return {characters_.data(), familyLength_}; }
    std::span<const Hanzi> Given() const { return {characters_.data() + familyLength_, GivenLength()}; }
    std::span<const Hanzi> Characters() const { return {characters_.data(), length_}; }
    std::size_t FamilyLength() const { return familyLength_; }
    std::size_t GivenLength() const { return std::size_t{length_} - familyLength_; }
    std::size_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }

    // The whole name, the family name and the given name as GBK or UTF-8 text.
    std::string Gbk() const;
    std::string FamilyGbk() const;
    std::string GivenGbk() const;
    std::string Utf8() const;

    friend auto operator<=>(const Name&, const Name&) = default;

private:
    std::array<Hanzi, kMaxFamily + kMaxGiven> characters_{};
    std::uint8_t familyLength_ = 0;
    std::uint8_t length_ = 0;
};

// Why a text is not a full name.
enum class NameProblem {
    NotChinese,  // a piece of it is not a Chinese character (letters, digits, symbols, blanks)
    TooShort,    // fewer than two characters
    TooLong,     // more than four characters
};

// A GBK full name of two to four Chinese characters, cut as Name::FromFull cuts it.
Expected<Name, NameProblem> ParseFullName(std::string_view gbk);

// The full names of a list the user typed (GBK), split at commas (half or full width),
// enumeration commas, semicolons and blanks; pieces that are no full name are left out.
std::vector<Name> ParseNameList(std::string_view gbk);

// A name with its five-grid score: what the lists hold and hand to the report.
struct ScoredName {
    Name name;
    int score = 0;

    friend auto operator<=>(const ScoredName&, const ScoredName&) = default;
};

}  // namespace qiming::core

template <>
struct std::hash<qiming::core::Name> {
    std::size_t operator()(const qiming::core::Name& name) const noexcept {
        std::size_t h = name.FamilyLength();
        for (qiming::core::Hanzi c : name.Characters())
            h = h * 65599u + c.Code();
        return h;
    }
};
