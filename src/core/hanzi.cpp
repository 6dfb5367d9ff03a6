#include "core/hanzi.h"

#include "core/text.h"

namespace qiming::core {

namespace {

constexpr unsigned kTrailGap = 0x7F;  // never a trail byte of GBK

bool InArea(unsigned lead, unsigned trail, unsigned leadLow, unsigned leadHigh, unsigned trailLow, unsigned trailHigh) {
    return lead >= leadLow && lead <= leadHigh && trail >= trailLow && trail <= trailHigh && trail != kTrailGap;
}

}  // namespace

bool IsHanziCode(std::uint16_t code) {
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFFu;
    const bool gb2312 = InArea(lead, trail, 0xB0, 0xF7, 0xA1, 0xFE) && !(lead == 0xD7 && trail >= 0xFA);
    const bool gbk3 = InArea(lead, trail, 0x81, 0xA0, 0x40, 0xFE);
    const bool gbk4 = InArea(lead, trail, 0xAA, 0xFE, 0x40, 0xA0);
    return gb2312 || gbk3 || gbk4;
}

std::optional<Hanzi> Hanzi::FromCode(std::uint16_t code) {
    return IsHanziCode(code) ? std::optional(Hanzi(code)) : std::nullopt;
}

std::optional<Hanzi> Hanzi::FromGbk(std::string_view gbk) {
    if (gbk.size() != 2)
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(gbk[i])); };
    return FromCode(static_cast<std::uint16_t>(byte(0) << 8 | byte(1)));
}

std::optional<Hanzi> Hanzi::FromUtf8(std::string_view utf8) {
    const std::optional<std::string> gbk = TryUtf8ToGbk(utf8);
    return gbk ? FromGbk(*gbk) : std::nullopt;
}

std::string Hanzi::Gbk() const {
    if (Empty())
        return {};
    return {static_cast<char>(code_ >> 8), static_cast<char>(code_ & 0xFFu)};
}

std::string Hanzi::Utf8() const { return GbkToUtf8(Gbk()); }

bool Hanzi::IsGb2312() const { return code_ >= 0xB0A1 && code_ <= 0xF7FE && (code_ & 0xFFu) >= 0xA1; }

bool Hanzi::IsCommon() const { return IsGb2312() && code_ < 0xD7FA; }

std::optional<std::vector<Hanzi>> HanziOfGbk(std::string_view gbk) {
    std::vector<Hanzi> characters;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const std::size_t length = GbkCharLength(gbk, pos);
        const std::optional<Hanzi> c = Hanzi::FromGbk(gbk.substr(pos, length));
        if (!c)
            return std::nullopt;
        characters.push_back(*c);
        pos += length;
    }
    return characters;
}

std::vector<Hanzi> HanziIn(std::string_view gbk) {
    std::vector<Hanzi> characters;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const std::size_t length = GbkCharLength(gbk, pos);
        if (const std::optional<Hanzi> c = Hanzi::FromGbk(gbk.substr(pos, length)))
            characters.push_back(*c);
        pos += length;
    }
    return characters;
}

std::string GbkOf(std::span<const Hanzi> characters) {
    std::string text;
    text.reserve(characters.size() * 2);
    for (Hanzi c : characters)
        text += c.Gbk();
    return text;
}

}  // namespace qiming::core
