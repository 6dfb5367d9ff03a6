#pragma once
// The two dictionary browsers of the knowledge site, built from the character tables:
// every GB2312 character with its pinyin, simplified and Kangxi stroke counts and element,
// indexed by pinyin (under /P20090828/html2/) and by simplified stroke count (under
// /P20090828/html/).
#include <QString>

#include <optional>
#include <vector>

namespace qiming::knowledge {

struct CharacterFacts {
    QString character;
    QString pinyin;  // first reading, no tones; empty when unknown
    int simplifiedStrokes = 0;
    int kangxiStrokes = 0;
    QString element;  // 金 木 水 火 土, or empty
};

// The GB2312 level-1 and level-2 characters in code order.
const std::vector<CharacterFacts>& Gb2312CharacterFacts();

// The row a dictionary page shows for one character.
QString CharacterRow(const CharacterFacts& facts);

// Index of the pinyin dictionary: the initial letters and their syllables.
QString PinyinIndexPage();
// The characters whose pinyin starts with `letter` ("a" … "z"), by syllable; nothing
// when no character does.
std::optional<QString> PinyinLetterPage(const QString& letter);

// Index of the stroke dictionary: the stroke counts that occur.
QString StrokeIndexPage();
// The characters of `strokes` simplified strokes; nothing when there is none.
std::optional<QString> StrokeCountPage(int strokes);

}  // namespace qiming::knowledge
