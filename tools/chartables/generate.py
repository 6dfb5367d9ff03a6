#!/usr/bin/env python3
"""Generates src/core/generated/character_data.cpp.

Inputs:
  data/chartables/element_lists.tsv   the five element lists (UTF-8, lookup order)
  data/chartables/stroke_lists.tsv    the numerology stroke lists (UTF-8, lookup order)
  data/chartables/name_pools.tsv      the boys' and girls' name pools (UTF-8)
  Unicode Unihan 15.0 (Debian package unicode-data, /usr/share/unicode)
  OpenCC's simplified-to-traditional character table (Debian package opencc)

Outputs, all keyed by GBK code:
  - the lists above as GBK text;
  - the simplified stroke count of every GB2312 position (kTotalStrokes, first value);
  - the first Mandarin reading of every GB2312 character (kMandarin, falling back to
    kHanyuPinyin), tones removed, u-umlaut written as v;
  - the Kangxi stroke count of every GBK character.

Kangxi strokes, the rule for characters the stroke lists do not hold: the character is
converted to its traditional form (OpenCC s2t, first candidate); its count is the
stroke count of the full form of its Kangxi radical (kRSKangXi: water 4 for 氵,
hand 4 for 扌, heart 4 for 忄, dog 4 for 犭, jade 5 for 王, spirit 5 for 礻, clothes
6 for 衤, grass 6 for 艹, meat 6 for 月 as 肉, walk 7 for 辶, city 7 for right 阝,
mound 8 for left 阝, net 6 for 罒) plus the residual strokes. A character without
Unihan radical data counts 0. The stroke lists themselves stay authoritative for
every character they hold; this table only fills the gaps (高 10, 罗 20, 谢 17,
卢 16, 邱 12, 闫 11, 邵 12, 清 12).

Run from the repository root:  python3 tools/chartables/generate.py
"""
import bz2
import os
import subprocess
import sys
import unicodedata

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UNIHAN = "/usr/share/unicode"
OUT = os.path.join(ROOT, "src", "core", "generated", "character_data.cpp")

# Stroke count of each of the 214 Kangxi radicals, by radical number:
# radicals 1-6 have 1 stroke, 7-29 have 2, 30-60 have 3, and so on.
RADICAL_STROKE_BOUNDS = [(6, 1), (29, 2), (60, 3), (94, 4), (117, 5), (146, 6), (166, 7),
                         (175, 8), (186, 9), (194, 10), (200, 11), (204, 12), (208, 13),
                         (210, 14), (211, 15), (213, 16), (214, 17)]


def radical_strokes(number):
    for last, strokes in RADICAL_STROKE_BOUNDS:
        if number <= last:
            return strokes
    raise ValueError(number)


def read_tsv(name):
    rows = []
    with open(os.path.join(ROOT, "data", "chartables", name), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, chars = line.rstrip("\n").split("\t")
            rows.append((key, chars))
    return rows


def read_unihan(fields):
    values = {field: {} for field in fields}
    for fname in os.listdir(UNIHAN):
        if not fname.startswith("Unihan_"):
            continue
        with bz2.open(os.path.join(UNIHAN, fname), "rt", encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3 and parts[1] in values:
                    values[parts[1]][chr(int(parts[0][2:], 16))] = parts[2]
    return values


def to_traditional(chars):
    text = "\n".join(chars) + "\n"
    out = subprocess.run(["opencc", "-c", "s2t.json"], input=text, capture_output=True,
                         text=True, check=True).stdout.split("\n")
    return {c: (t[:1] or c) for c, t in zip(chars, out)}


def plain_pinyin(reading):
    result = []
    for ch in unicodedata.normalize("NFD", reading.lower()):
        if ch == "\u0308":
            result[-1] = "v"
        elif not unicodedata.combining(ch):
            result.append(ch)
    return "".join(result)


def first_reading(ch, unihan):
    if ch in unihan["kMandarin"]:
        return plain_pinyin(unihan["kMandarin"][ch].split()[0])
    if ch in unihan["kHanyuPinyin"]:
        return plain_pinyin(unihan["kHanyuPinyin"][ch].split()[0].split(":")[1].split(",")[0])
    return ""


def gbk_characters():
    """Every double-byte GBK code that decodes to a CJK ideograph."""
    found = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            try:
                ch = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if unicodedata.category(ch) == "Lo" and "CJK" in unicodedata.name(ch, "CJK"):
                found.append(((lead << 8) | trail, ch))
    return found


def kangxi_strokes(ch, traditional, unihan):
    value = unihan["kRSKangXi"].get(traditional) or unihan["kRSKangXi"].get(ch)
    if not value:
        return 0
    radical, residual = value.split()[0].split(".")
    return radical_strokes(int(radical.rstrip("'"))) + int(residual)


def gbk_literal(text, indent="    "):
    data = text.encode("gbk")
    pieces = []
    for start in range(0, len(data), 40):
        chunk = data[start:start + 40]
        pieces.append(indent + '"' + "".join(f"\\x{b:02X}" for b in chunk) + '"')
    return "\n".join(pieces) if pieces else indent + '""'


def main():
    elements = read_tsv("element_lists.tsv")
    strokes = read_tsv("stroke_lists.tsv")
    pools = dict(read_tsv("name_pools.tsv"))
    unihan = read_unihan(["kTotalStrokes", "kMandarin", "kHanyuPinyin", "kRSKangXi"])

    gb2312 = []
    for lead in range(0xB0, 0xF8):
        for trail in range(0xA1, 0xFF):
            try:
                gb2312.append(bytes([lead, trail]).decode("gb2312"))
            except UnicodeDecodeError:
                gb2312.append("")
    simplified = [int(unihan["kTotalStrokes"][c].split()[0]) if c else 0 for c in gb2312]
    pinyin = [first_reading(c, unihan) if c else "" for c in gb2312]

    all_gbk = gbk_characters()
    traditional = to_traditional([ch for _, ch in all_gbk])
    kangxi = [(code, kangxi_strokes(ch, traditional[ch], unihan)) for code, ch in all_gbk]
    kangxi = [(code, n) for code, n in kangxi if n > 0]

    out = []
    out.append("// Generated by tools/chartables/generate.py. Do not edit by hand.")
    out.append('#include "core/character_tables.h"\n')
    out.append("namespace qiming::core::data {\n")
    out.append("// Element lists in lookup order: " + " ".join(k for k, _ in elements) + ".")
    out.append("const char* const kElementListText[kElementListCount] = {")
    for key, chars in elements:
        out.append(f"    // {key}, {len(chars)} characters")
        out.append(gbk_literal(chars, "    ") + ",")
    out.append("};\n")
    out.append("const int kStrokeListCount[kStrokeListTotal] = {" +
               ", ".join(k for k, _ in strokes) + "};\n")
    out.append("const char* const kStrokeListText[kStrokeListTotal] = {")
    for key, chars in strokes:
        out.append(f"    // {key} strokes, {len(chars)} characters")
        out.append(gbk_literal(chars, "    ") + ",")
    out.append("};\n")
    out.append(f"// {len(pools['male'])} characters")
    out.append("const char kMaleNamePoolText[] =\n" + gbk_literal(pools["male"]) + ";\n")
    out.append(f"// {len(pools['female'])} characters")
    out.append("const char kFemaleNamePoolText[] =\n" + gbk_literal(pools["female"]) + ";\n")
    out.append("const unsigned char kSimplifiedStrokeValues[kGb2312Positions] = {")
    for start in range(0, len(simplified), 24):
        out.append("    " + ", ".join(str(v) for v in simplified[start:start + 24]) + ",")
    out.append("};\n")
    out.append("const char* const kPinyinValues[kGb2312Positions] = {")
    for start in range(0, len(pinyin), 12):
        out.append("    " + ", ".join(f'"{p}"' for p in pinyin[start:start + 12]) + ",")
    out.append("};\n")
    out.append(f"const int kKangxiStrokeEntryCount = {len(kangxi)};")
    out.append("const KangxiStrokeEntry kKangxiStrokeEntries[] = {")
    for start in range(0, len(kangxi), 8):
        out.append("    " + " ".join(f"{{0x{c:04X}, {n}}}," for c, n in kangxi[start:start + 8]))
    out.append("};\n")
    out.append("}  // namespace qiming::core::data")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print(f"wrote {OUT}: {len(kangxi)} Kangxi counts, {sum(1 for p in pinyin if p)} readings",
          file=sys.stderr)


if __name__ == "__main__":
    main()
