#pragma once
// Per-character facts of the numerology and the summary texts of a name. Texts are GBK.
#include <string>
#include <string_view>

#include "core/element.h"
#include "core/hanzi.h"

namespace qiming::core {

// The lookups below are total: the empty Hanzi (no character) has no element, 0 strokes, no
// simplified strokes and no reading.

// The element of a character: the last element list holding it wins; None when no list does.
Element CharacterElement(Hanzi c);

// Numerology (traditional-form) stroke count, 0-33: the last stroke list holding the
// character wins; a character that no list holds takes its Kangxi stroke count.
int CharacterStrokes(Hanzi c);

// Simplified stroke count of a GB2312 character, or -1 for any other character.
int SimplifiedStrokes(Hanzi c);

// The first reading (lowercase, no tones, ü as v) of a GB2312 character; empty for any other.
std::string_view CharacterPinyin(Hanzi c);

// Pinyin of a text, one reading per GB2312 character (followed by a blank when
// `withBlank`); other pieces appear in half-width form without a blank.
std::string PinyinText(std::string_view gbk, bool withBlank);

// Per-character values of a 2-, 3- or 4-character name joined with "-" (four characters in
// the order second, first, third, fourth); empty for any other length.
std::string ElementsText(std::string_view name);
std::string StrokesText(std::string_view name);
std::string SimplifiedStrokesText(std::string_view name);

// The table scans the indexed lookups above must agree with (exposed for verification).
Element ScanCharacterElement(Hanzi c);
int ScanStrokeLists(Hanzi c);

}  // namespace qiming::core
