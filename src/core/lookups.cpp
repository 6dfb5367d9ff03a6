#include "core/lookups.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/character_tables.h"
#include "core/text.h"

namespace qiming::core {

namespace {

constexpr int kNoElement = -1;

unsigned CodeOf(std::string_view twoBytes) {
    return (static_cast<unsigned char>(twoBytes[0]) << 8) | static_cast<unsigned char>(twoBytes[1]);
}

bool IsSingleDoubleByteCharacter(std::string_view text) {
    return text.size() == 2 && static_cast<unsigned char>(text[0]) >= 0x80;
}

// Index from GBK code to the element list number and the numerology stroke count: the
// Kangxi count first, then every stroke list in ascending order on top of it.
struct CharacterIndex {
    std::vector<signed char> element = std::vector<signed char>(65536, kNoElement);
    std::vector<unsigned char> strokes = std::vector<unsigned char>(65536, 0);

    CharacterIndex() {
        const auto& elementLists = ElementLists();
        for (int i = 0; i < static_cast<int>(elementLists.size()); ++i)
            ForEachCharacter(elementLists[i].characters,
                             [&](unsigned code) { element[code] = static_cast<signed char>(i); });
        for (int i = 0; i < data::kKangxiStrokeEntryCount; ++i)
            strokes[data::kKangxiStrokeEntries[i].code] = data::kKangxiStrokeEntries[i].strokes;
        for (const auto& list : StrokeLists())
            ForEachCharacter(list.characters,
                             [&](unsigned code) { strokes[code] = static_cast<unsigned char>(list.strokes); });
    }

    template <typename Fn>
    static void ForEachCharacter(std::string_view list, Fn fn) {
        for (std::size_t pos = 0; pos < list.size();) {
            std::size_t len = GbkCharLength(list, pos);
            if (len == 2)
                fn(CodeOf(list.substr(pos, 2)));
            pos += len;
        }
    }
};

const CharacterIndex& Index() {
    static const CharacterIndex index;
    return index;
}

// Position of a GB2312 character in the 6768-entry tables (1-based), or 0.
int Gb2312Entry(std::string_view text) {
    if (text.size() < 2)
        return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    auto trail = static_cast<unsigned char>(text[1]);
    if (lead < 0xB0 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE)
        return 0;
    return (lead - 0xB0) * 94 + (trail - 0xA1) + 1;
}

// The characters of a 2-, 3- or 4-character name in summary order.
std::vector<std::string_view> SummaryOrder(std::string_view name) {
    auto at = [&](int n) { return name.substr(2 * n - 2, 2); };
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
    for (std::string_view piece : SummaryOrder(name)) {
        if (!first)
            result += '-';
        result += valueOf(piece);
        first = false;
    }
    return result;
}

}  // namespace

bool IsGbHanzi(std::string_view text) {
    auto nonBlank = std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; });
    return nonBlank >= 2 && Gb2312Entry(text) != 0;
}

bool IsCommonHanzi(std::string_view text) {
    if (text.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto trail = static_cast<unsigned char>(text[1]);
    if (lead < 0xB0 || lead > 0xD7 || trail < 0xA1 || trail > 0xFE)
        return false;
    return lead != 0xD7 || trail < 0xFA;
}

std::string ScanCharacterElement(std::string_view text) {
    std::string element;
    for (const auto& list : ElementLists())
        if (FindCharacterAligned(list.characters, text) != std::string_view::npos)
            element = list.element;
    return element;
}

int ScanStrokeLists(std::string_view text) {
    int strokes = 0;
    for (const auto& list : StrokeLists())
        if (FindCharacterAligned(list.characters, text) != std::string_view::npos)
            strokes = list.strokes;
    return strokes;
}

std::string CharacterElement(std::string_view text) {
    if (!IsSingleDoubleByteCharacter(text))
        return ScanCharacterElement(text);
    int list = Index().element[CodeOf(text)];
    return list == kNoElement ? std::string{} : std::string(ElementLists()[list].element);
}

int CharacterStrokes(std::string_view text) {
    if (!IsSingleDoubleByteCharacter(text))
        return ScanStrokeLists(text);
    return Index().strokes[CodeOf(text)];
}

int SimplifiedStrokes(std::string_view text) {
    int entry = Gb2312Entry(text);
    return entry == 0 ? -1 : SimplifiedStrokeTableEntry(entry);
}

std::string PinyinText(std::string_view name, bool withBlank) {
    std::string full = ToFullWidth(name);
    std::string result;
    for (std::size_t i = 0; i + 1 < full.size(); i += 2) {
        std::string_view piece = std::string_view(full).substr(i, 2);
        if (IsGbHanzi(piece)) {
            result += PinyinTableEntry(Gb2312Entry(piece));
            if (withBlank)
                result += ' ';
        } else {
            result += ToHalfWidth(piece);
        }
    }
    return result;
}

NameParts SplitFullName(std::string_view fullName) {
    switch (fullName.size()) {
        case 4:
        case 6: return {std::string(fullName.substr(0, 2)), std::string(fullName.substr(2))};
        case 8: return {std::string(fullName.substr(0, 4)), std::string(fullName.substr(4))};
        default: return {};
    }
}

std::string ElementsText(std::string_view name) {
    return JoinValues(name, [](std::string_view c) { return CharacterElement(c); });
}

std::string StrokesText(std::string_view name) {
    return JoinValues(name, [](std::string_view c) { return std::to_string(CharacterStrokes(c)); });
}

std::string SimplifiedStrokesText(std::string_view name) {
    return JoinValues(name, [](std::string_view c) { return std::to_string(SimplifiedStrokes(c)); });
}

}  // namespace qiming::core
