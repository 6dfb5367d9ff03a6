#!/usr/bin/env python3
"""Generates how China names its children: per given-name character its trend, sex lean and
valence, and per common whole given name the decade it peaked.

Inputs:
  SOURCE/givenname.csv           per character: bearers per birth cohort (parts per million),
                                 male/female lean, rated valence (the ChineseNames database)
  SOURCE/top100name.year.csv     the 100 most common given names per birth decade
  (SOURCE defaults to ../shared/data/chinese-names beside the repository; pass --source DIR.
  Without the source the committed data/name-usage/*.tsv are read instead, so the C++ table
  can be rebuilt from the repository alone.)

Outputs (committed; rerun after every change of this script):
  data/name-usage/character_usage.tsv  the derived figures per character, with the citation
  data/name-usage/name_peaks.tsv       the peak decade of each whole name of the top-100 lists
  src/quality/generated/usage_data.cpp the same as tables

Derived figures per character:
  recent   parts per million among people born 2000-2008 (the latest cohort); `share`
           is the larger of the 1990-1999 and 2000-2008 figures
  era      the ppm-weighted mean birth year of the character's bearers over the six cohorts
           (cohort midpoints 1945, 1965, 1975, 1985, 1995, 2004)
  momentum the 2000-2008 figure over the 1990-1999 figure, in hundredths
  modern   0-100: half from the era (1965 -> 0, 2000 -> 100), half from the momentum
           (no growth -> 0, four times -> 100, on a log scale)
  trend    rising (modern >= 60), dated (modern <= 25), else steady
  lean     name.gender in thousandths (-1000 all female ... +1000 all male)
  valence  name.valence in hundredths (100 strongly negative ... 500 strongly positive)

Run from the repository root:  python3 tools/quality/generate_usage.py [--source DIR]
"""
import argparse
import csv
import math
import os

from table_text import gbk_code

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_SOURCE = os.path.join(ROOT, "..", "shared", "data", "chinese-names")
OUT_DIR = os.path.join(ROOT, "data", "name-usage")
OUT_CHARS = os.path.join(OUT_DIR, "character_usage.tsv")
OUT_NAMES = os.path.join(OUT_DIR, "name_peaks.tsv")
OUT_CPP = os.path.join(ROOT, "src", "quality", "generated", "usage_data.cpp")

COHORTS = ["1930_1959", "1960_1969", "1970_1979", "1980_1989", "1990_1999", "2000_2008"]
MIDPOINTS = [1945, 1965, 1975, 1985, 1995, 2004]
DECADES = [1950, 1960, 1970, 1980, 1990, 2000]
ERA_OLD, ERA_NEW = 1965, 2000
RISING, DATED = 60, 25

CITATION = [
    "# 数据来源：Bao, H.-W.-S. (2021). ChineseNames: Chinese Name Database 1930–2008 (R package);",
    "#   Bao, H.-W.-S., Cai, H., Jing, Y., & Wang, J. (2021). Novel evidence for the increasing prevalence",
    "#   of unique names in China: A reply to Ogihara. Frontiers in Psychology, 12, 731244.",
    "# 许可：原作者规定按 GNU GPL-3 与 Creative Commons BY-NC-SA 使用，须注明上述出处，仅限非商业用途；",
    "#   本文件由其数据推导而来，沿用同样的条款。",
    "# 人口：1930–2008 年出生、2008 年在册的约 12 亿汉族户籍人口。",
]


def modern_score(era, momentum):
    from_era = min(max((era - ERA_OLD) / (ERA_NEW - ERA_OLD), 0.0), 1.0)
    from_growth = min(max(math.log2(momentum) / 2, 0.0), 1.0) if momentum > 0 else 0.0
    return round(50 * from_era + 50 * from_growth)


def trend_of(modern):
    return "rising" if modern >= RISING else "dated" if modern <= DATED else "steady"


def derive_characters(source):
    out = []
    with open(os.path.join(source, "givenname.csv"), encoding="utf-8-sig") as f:
        for row in csv.DictReader(f):
            ppm = [float(row["ppm." + c]) for c in COHORTS]
            total = sum(ppm)
            if total <= 0:
                continue
            era = sum(p * m for p, m in zip(ppm, MIDPOINTS)) / total
            momentum = ppm[5] / ppm[4] if ppm[4] > 0 else (4.0 if ppm[5] > 0 else 0.0)
            modern = modern_score(era, momentum)
            out.append({
                "char": row["character"],
                "share": round(max(ppm[4], ppm[5])),
                "recent": round(ppm[5]),
                "era": round(era),
                "momentum": round(momentum * 100),
                "modern": modern,
                "trend": trend_of(modern),
                "lean": round(float(row["name.gender"]) * 1000),
                "valence": round(float(row["name.valence"]) * 100),
            })
    return out


def derive_names(source):
    """The decade in which each name of the top-100 lists had the most bearers."""
    counts = {}
    with open(os.path.join(source, "top100name.year.csv"), encoding="utf-8-sig") as f:
        for row in csv.DictReader(f):
            for sex in ("m", "f"):
                for decade in DECADES:
                    name, count = row[f"name.{sex}.{decade}"], int(row[f"n.{sex}.{decade}"])
                    by_decade = counts.setdefault((name, sex), {})
                    by_decade[decade] = max(by_decade.get(decade, 0), count)
    out = []
    for (name, sex), by_decade in sorted(counts.items()):
        peak = max(by_decade, key=lambda d: (by_decade[d], d))
        out.append({"name": name, "sex": sex, "peak": peak, "bearers": by_decade[peak]})
    return out


CHAR_COLUMNS = ["char", "share", "recent", "era", "momentum", "modern", "trend", "lean", "valence"]
NAME_COLUMNS = ["name", "sex", "peak", "bearers"]


def write_tsv(path, header, columns, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(CITATION + header) + "\n")
        for row in rows:
            f.write("\t".join(str(row[c]) for c in columns) + "\n")


def read_tsv(path, columns):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            yield dict(zip(columns, line.rstrip("\n").split("\t")))


def write_cpp(characters, names):
    trends = {"rising": "Trend::Rising", "steady": "Trend::Steady", "dated": "Trend::Dated"}
    out = ["// Generated by tools/quality/generate_usage.py from data/name-usage/ (figures of the",
           "// ChineseNames database, Bao 2021; GPL-3 / CC BY-NC-SA, non-commercial); do not edit.",
           '#include "quality/generated/usage_data.h"', "", "namespace qiming::quality::generated {", "",
           "const CharacterUsageRow kCharacterUsage[] = {"]
    rows = sorted((gbk_code(r["char"]), r) for r in characters if gbk_code(r["char"]) is not None)
    for code, r in rows:
        out.append(f"    {{0x{code:04X}, {r['share']}, {r['recent']}, {r['era']}, {r['momentum']}, {r['modern']}, "
                   f"{trends[r['trend']]}, {r['lean']}, {r['valence']}}},")
    out += ["};", "const std::size_t kCharacterUsageCount = std::size(kCharacterUsage);", "",
            "const NamePeakRow kNamePeaks[] = {"]
    keyed = []
    for r in names:
        codes = [gbk_code(c) for c in r["name"]]
        if None in codes or len(codes) > 2:
            continue
        key = codes[0] << 16 | (codes[1] if len(codes) == 2 else 0)
        keyed.append((key, r))
    for key, r in sorted(keyed, key=lambda k: (k[0], k[1]["sex"])):
        out.append(f"    {{0x{key:08X}u, '{r['sex']}', {r['peak']}, {r['bearers']}}},")
    out += ["};", "const std::size_t kNamePeakCount = std::size(kNamePeaks);", "",
            "}  // namespace qiming::quality::generated", ""]
    with open(OUT_CPP, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=DEFAULT_SOURCE)
    args = parser.parse_args()
    if os.path.exists(os.path.join(args.source, "givenname.csv")):
        os.makedirs(OUT_DIR, exist_ok=True)
        write_tsv(OUT_CHARS, [
            "# 每个名字用字的使用情况，每行一个字，九列用制表符分隔（由 tools/quality/generate_usage.py 生成，勿手改）。",
            "# char 字；share 1990–1999、2000–2008 两代人中每百万人名用字里的较大占比；recent 2000–2008 的占比；",
            "# era 用字者的平均出生年；momentum 2000–2008 占比与 1990–1999 占比之比（百分数）；",
            "# modern 时代感 0–100；trend rising 上升、steady 平稳、dated 过时；",
            "# lean 性别倾向（-1000 全为女性 … 1000 全为男性）；valence 评定的字义褒贬（100 很负面 … 500 很正面）。",
        ], CHAR_COLUMNS, derive_characters(args.source))
        write_tsv(OUT_NAMES, [
            "# 各年代最常见的一百个名字及其最盛行的年代（由 tools/quality/generate_usage.py 生成，勿手改）。",
            "# name 名；sex m 男、f 女；peak 使用者最多的出生年代；bearers 该年代的使用人数。",
        ], NAME_COLUMNS, derive_names(args.source))
    characters = list(read_tsv(OUT_CHARS, CHAR_COLUMNS))
    names = list(read_tsv(OUT_NAMES, NAME_COLUMNS))
    write_cpp(characters, names)
    print(f"{OUT_CPP}: {len(characters)} characters, {len(names)} names")


if __name__ == "__main__":
    main()
