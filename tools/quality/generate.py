#!/usr/bin/env python3
"""Generates src/quality/generated/quality_data.cpp, the tables of the name-quality module.

Inputs:
  data/quality/characters.tsv          curated readings, glosses, sex lean, negative tags
  data/quality/polyphone_readings.tsv  readings of polyphones as family names
  data/quality/unwanted_words.tsv      words no name should sound like
  data/quality/popular_names.tsv       the given names yearly reports list as most common
  data/chartables/name_pools.tsv       the boys' and girls' name pools
  Unicode Unihan 15.0 (Debian package unicode-data, /usr/share/unicode)

Characters covered: every character of characters.tsv, of the two name pools and of
GB2312 (both levels). The reading of a curated character is its curated reading (the one
names use); any other character takes its first Unihan kMandarin reading (falling
back to kHanyuPinyin). The family-name reading is the polyphone file's reading when
its note says the character reads so as a single family name ("作姓氏"); otherwise it is
the given-name reading. Commonness is the GB2312 level (1, 2) or 3 for GBK only;
strokes are Unihan kTotalStrokes.

Run from the repository root:  python3 tools/quality/generate.py
"""
import bz2
import os

from table_text import c_text, gbk_code

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UNIHAN = "/usr/share/unicode"
OUT = os.path.join(ROOT, "src", "quality", "generated", "quality_data.cpp")

TONE_MARKS = {}
for base, marked in {"a": "āáǎà", "e": "ēéěè", "i": "īíǐì", "o": "ōóǒò", "u": "ūúǔù",
                     "v": "ǖǘǚǜ", "n": "\u0144\u0148\u01f9", "m": "\u1e3f"}.items():
    for tone, ch in enumerate(marked, 1):
        TONE_MARKS[ch] = (base, tone + (1 if base == "n" else 0) + (1 if base == "m" else 0))

NEGATIVE = {"": "None", "death": "Death", "illness": "Illness", "disaster": "Disaster", "crime": "Crime",
            "vulgar": "Vulgar", "ugly": "Ugly", "mean": "Mean", "plain": "Plain"}
WORD_CATEGORY = {"vulgar": "Vulgar", "illness": "Illness", "insult": "Insult", "death": "Death",
                 "disaster": "Disaster", "crime": "Crime", "food-joke": "FoodJoke",
                 "animal-joke": "AnimalJoke", "other": "Other"}


def numbered(pinyin):
    """Tone-marked pinyin to letters + tone digit (5 = neutral), ü as v."""
    letters, tone = "", 5
    for ch in pinyin.replace("ü", "v"):
        if ch in TONE_MARKS:
            base, tone = TONE_MARKS[ch]
            letters += base
        else:
            letters += ch
    return letters + str(tone)


def rows(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")


def unihan():
    readings, strokes = {}, {}
    with bz2.open(os.path.join(UNIHAN, "Unihan_Readings.txt.bz2"), "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            ch = chr(int(code[2:], 16))
            if field == "kMandarin":
                readings[ch] = numbered(value.split()[0])
            elif field == "kHanyuPinyin" and ch not in readings:
                readings.setdefault(ch, numbered(value.split()[0].split(":")[1].split(",")[0]))
    with bz2.open(os.path.join(UNIHAN, "Unihan_IRGSources.txt.bz2"), "rt", encoding="utf-8") as f:
        for line in f:
            if "\tkTotalStrokes\t" in line:
                code, _, value = line.rstrip("\n").split("\t")
                strokes[chr(int(code[2:], 16))] = int(value.split()[0])
    return readings, strokes


def level(code):
    if 0xB0A1 <= code <= 0xD7FE and (code & 0xFF) >= 0xA1:
        return 1
    if 0xD8A1 <= code <= 0xF7FE and (code & 0xFF) >= 0xA1:
        return 2
    return 3


def main():
    readings, strokes = unihan()
    curated = {r[0]: r + [""] * (6 - len(r)) for r in rows("data/quality/characters.tsv")}
    family = {}
    misread = set()
    for char, reading, _others, note in rows("data/quality/polyphone_readings.tsv"):
        misread.add(char)
        if "作姓氏" in note:
            family[char] = reading
    chars = list(curated)
    for _pool, text in rows("data/chartables/name_pools.tsv"):
        chars += list(text)
    for hi in range(0xB0, 0xF8):
        for lo in range(0xA1, 0xFF):
            try:
                chars.append(bytes([hi, lo]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    seen, table = set(), []
    for ch in chars:
        code = gbk_code(ch)
        if ch in seen or code is None or (ch not in curated and ch not in readings):
            continue
        seen.add(ch)
        row = curated.get(ch)
        given = row[1] if row else readings[ch]
        negative, _, reason = (row[4].partition(":") if row else ("", "", ""))
        note = row[5] if row else ""
        table.append((code, given, family.get(ch, given), row[2] if row else "", (row[3] if row else "n") or "n",
                      NEGATIVE[negative], reason, note, level(code), strokes.get(ch, 0),
                      ch in misread or "易误读" in note))
    table.sort()

    out = ["// Generated by tools/quality/generate.py from data/quality/ and Unicode Unihan; do not edit.",
           '#include "quality/generated/quality_data.h"', "", "namespace qiming::quality::generated {", "",
           "const CharacterRow kCharacters[] = {"]
    for code, given, fam, gloss, sex, neg, reason, note, lvl, st, mis in table:
        out.append(f"    {{0x{code:04X}, {c_text(given)}, {c_text(fam)}, {c_text(gloss)}, '{sex}', "
                   f"Negative::{neg}, {c_text(reason)}, {c_text(note)}, {lvl}, {st}, {'true' if mis else 'false'}}},")
    out += ["};", "const std::size_t kCharacterCount = std::size(kCharacters);", "", "const WordRow kWords[] = {"]
    for word, pinyin, category, reason in rows("data/quality/unwanted_words.tsv"):
        out.append(f"    {{{c_text(word)}, {c_text(pinyin)}, WordCategory::{WORD_CATEGORY[category]}, {c_text(reason)}}},")
    out += ["};", "const std::size_t kWordCount = std::size(kWords);", "", "const PopularRow kPopular[] = {"]
    for name, sex, year, rank, source in rows("data/quality/popular_names.tsv"):
        out.append(f"    {{{c_text(name)}, '{sex}', {c_text(year)}, {rank or 0}, {c_text(source)}}},")
    out += ["};", "const std::size_t kPopularCount = std::size(kPopular);", "", "}  // namespace qiming::quality::generated", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print(f"{OUT}: {len(table)} characters")


if __name__ == "__main__":
    main()
