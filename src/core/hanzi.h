#pragma once
// One Chinese character of the tables, by its GBK code. Text becomes Hanzi once, where it
// enters the program (the widgets' GBK edge, the command line, files); lookups, pools and
// filters then work on these values instead of splitting byte strings again.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qiming::core {

class Hanzi {
public:
    // The empty value: no character. Every Hanzi made by the factories below is a character.
    constexpr Hanzi() = default;

    // `gbk` is exactly one two-byte character of GBK's ideograph areas (GB2312 levels 1 and 2,
    // GBK/3, GBK/4); symbols, digits, letters and the user-defined areas are not characters.
    static std::optional<Hanzi> FromGbk(std::string_view gbk);
    // The same for one character of UTF-8 text that GBK holds.
    static std::optional<Hanzi> FromUtf8(std::string_view utf8);
    // A code read from the program's own tables (lead byte << 8 | trail byte); nullopt when the
    // code is not in an ideograph area.
    static std::optional<Hanzi> FromCode(std::uint16_t code);

    constexpr std::uint16_t Code() const { return code_; }
    constexpr bool Empty() const { return code_ == 0; }
    // The two GBK bytes (empty for the empty value).
    std::string Gbk() const;
    std::string Utf8() const;
    // One of GB2312's 6 763 characters; IsCommon: one of its 3 755 level-1 characters.
    bool IsGb2312() const;
    bool IsCommon() const;

    friend constexpr auto operator<=>(Hanzi, Hanzi) = default;

private:
    explicit constexpr Hanzi(std::uint16_t code) : code_(code) {}
    std::uint16_t code_ = 0;
};

// True when the code lies in one of GBK's ideograph areas.
bool IsHanziCode(std::uint16_t code);

// Every character of a GBK text as Hanzi, or nullopt when any piece of it is not one.
std::optional<std::vector<Hanzi>> HanziOfGbk(std::string_view gbk);
// The Chinese characters of a GBK text, every other piece (letters, blanks, symbols) skipped.
std::vector<Hanzi> HanziIn(std::string_view gbk);
// The characters one after another as GBK text.
std::string GbkOf(std::span<const Hanzi> characters);

}  // namespace qiming::core

template <>
struct std::hash<qiming::core::Hanzi> {
    std::size_t operator()(qiming::core::Hanzi c) const noexcept { return c.Code(); }
};
