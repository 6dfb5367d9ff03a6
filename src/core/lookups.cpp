#include "core/lookups.h"

#include <array>
#include <optional>
#include <vector>

#include "core/character_tables.h"
#include "core/text.h"

namespace qiming::core {

namespace {

constexpr int kCodes = 0x10000;

// Index from character code to the element and the numerology stroke count: the Kangxi
// count first, then every stroke list in ascending order on top of it.
struct CharacterIndex {
    std::vector<Element> element = std::vector<Element>(kCodes, Element::None);
    std::vector<unsigned char> strokes = std::vector<unsigned char>(kCodes, 0);

    CharacterIndex() {
        for (const auto& list : ElementLists())
            for (Hanzi c : HanziIn(list.characters))
                element[c.Code()] = list.element;
        for (int i = 0; i < data::kKangxiStrokeEntryCount; ++i)
            strokes[data::kKangxiStrokeEntries[i].code] = data::kKangxiStrokeEntries[i].strokes;
        for (const auto& list : StrokeLists())
            for (Hanzi c : HanziIn(list.characters))
                strokes[c.Code()] = static_cast<unsigned char>(list.strokes);
    }
};

const CharacterIndex& Index() {
    static const CharacterIndex index;
    return index;
}

// Position of a GB2312 character in the 6768-entry tables (1-based), or 0.
int Gb2312Entry(Hanzi c) {
    if (!c.IsGb2312())
        return 0;
    return ((c.Code() >> 8) - 0xB0) * 94 + ((c.Code() & 0xFF) - 0xA1) + 1;
}

// Piece n (1-based) of a name cut into two-byte pieces; the empty value when it is no character.
Hanzi PieceOf(std::string_view name, int n) { return Hanzi::FromGbk(name.substr(2 * n - 2, 2)).value_or(Hanzi{}); }

// The pieces of a 2-, 3- or 4-character name in summary order.
std::vector<Hanzi> SummaryOrder(std::string_view name) {
    auto at = [&](int n) { return PieceOf(name, n); };
    switch (name.size()) {
        case 4: return {at(1), at(2)};
        case 6: return {at(1), at(2), at(3)};
        case 8: return {at(2), at(1), at(3), at(4)};
        default: return {};
    }
}

template <typename Fn>
std::string JoinValues(std::string_view name, Fn valueOf) {
    std::string result;
    bool first = true;
    for (Hanzi piece : SummaryOrder(name)) {
        if (!first)
            result += '-';
        result += valueOf(piece);
        first = false;
    }
    return result;
}

}  // namespace

Element ScanCharacterElement(Hanzi c) {
    Element element = Element::None;
    for (const auto& list : ElementLists())
        if (FindCharacterAligned(list.characters, c.Gbk()) != std::string_view::npos)
            element = list.element;
    return element;
}

int ScanStrokeLists(Hanzi c) {
    int strokes = 0;
    for (const auto& list : StrokeLists())
        if (FindCharacterAligned(list.characters, c.Gbk()) != std::string_view::npos)
            strokes = list.strokes;
    return strokes;
}

Element CharacterElement(Hanzi c) { return Index().element[c.Code()]; }

int CharacterStrokes(Hanzi c) { return Index().strokes[c.Code()]; }

int SimplifiedStrokes(Hanzi c) {
    const int entry = Gb2312Entry(c);
    return entry == 0 ? -1 : SimplifiedStrokeTableEntry(entry);
}

std::string_view CharacterPinyin(Hanzi c) { return PinyinTableEntry(Gb2312Entry(c)); }

std::string PinyinText(std::string_view gbk, bool withBlank) {
    std::string result;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const std::size_t length = GbkCharLength(gbk, pos);
        const std::string_view piece = gbk.substr(pos, length);
        pos += length;
        const std::optional<Hanzi> c = Hanzi::FromGbk(piece);
        if (c && c->IsGb2312()) {
            result += CharacterPinyin(*c);
            if (withBlank)
                result += ' ';
        } else {
            result += ToHalfWidth(piece);
        }
    }
    return result;
}

std::string ElementsText(std::string_view name) {
    return JoinValues(name, [](Hanzi c) { return ElementText(CharacterElement(c)); });
}

std::string StrokesText(std::string_view name) {
    return JoinValues(name, [](Hanzi c) { return std::to_string(CharacterStrokes(c)); });
}

std::string SimplifiedStrokesText(std::string_view name) {
    return JoinValues(name, [](Hanzi c) { return std::to_string(SimplifiedStrokes(c)); });
}

}  // namespace qiming::core
