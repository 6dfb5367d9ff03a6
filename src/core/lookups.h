#pragma once
// Per-character facts of the numerology and the summary texts of a name.
// All texts are GBK.
#include <string>
#include <string_view>

namespace qiming::core {

// True when `text`, blanks removed, is at least two bytes long and its first two bytes
// form a GB2312 level-1/level-2 Chinese character (0xB0-0xF7, 0xA1-0xFE).
bool IsGbHanzi(std::string_view text);

// True when `text` is exactly one GB2312 level-1 character (the 3755 common characters:
// lead byte 0xB0-0xD7, trail byte 0xA1-0xFE, without the unassigned 0xD7FA-0xD7FE).
bool IsCommonHanzi(std::string_view text);

// Element text (金 木 水 火 土) of a character, or empty; the last element list holding it wins.
std::string CharacterElement(std::string_view text);

// Numerology (traditional-form) stroke count, 0-33: the last stroke list holding the
// character wins; a character that no list holds takes its Kangxi stroke count.
int CharacterStrokes(std::string_view text);

// Simplified stroke count of a GB2312 character, or -1 when the first two bytes are not one.
int SimplifiedStrokes(std::string_view text);

// Pinyin of a name, one reading per Chinese character (followed by a blank when
// `withBlank`); other pieces appear in half-width form without a blank.
std::string PinyinText(std::string_view name, bool withBlank);

struct NameParts {
    std::string family;
    std::string given;
};
// Cuts a full name by its byte length: 4 → 1+1, 6 → 1+2, 8 → 2+2; otherwise not split
// (both parts empty).
NameParts SplitFullName(std::string_view fullName);

// Per-character values of a 2-, 3- or 4-character name joined with "-" (four characters in
// the order second, first, third, fourth); empty for any other length.
std::string ElementsText(std::string_view name);
std::string StrokesText(std::string_view name);
std::string SimplifiedStrokesText(std::string_view name);

// The table scans the indexed lookups above must agree with (exposed for verification).
std::string ScanCharacterElement(std::string_view text);
int ScanStrokeLists(std::string_view text);

}  // namespace qiming::core
