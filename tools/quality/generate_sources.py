#!/usr/bin/env python3
"""Generates src/quality/generated/source_data.cpp: the classical sources of given names.

For every ordered pair of name characters (both name pools, no negative tag) that appears
in one clause of a line of the best-known collections, the index keeps the line, its title,
poet and dynasty, and whether the two stand side by side as one word: jieba (Debian
package python3-jieba) segments the clause by its dictionary alone and finds the pair as one
of its words; a pair that splits a word (关道 of 萧关道, 夫克 of 农夫克敏) or joins two words
(江有 of 江有汜) counts as further apart. A line where they stand side by side wins over any
other; then the collections in order of preference: 诗经, 楚辞, 唐诗三百首, 宋词三百首; within a collection the first line in the corpus order. The corpus is the npm package
chinese-poetry (the copy ./run.sh installs); its traditional texts are converted with
OpenCC's t2s (Debian package opencc).

Run from the repository root with Debian's Python (it imports jieba):
    /usr/bin/python3 tools/quality/generate_sources.py [CORPUS_DIR]
(default CORPUS_DIR: ~/.cache/qiming/npm/node_modules/chinese-poetry)
"""
import jieba
import json
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "src", "quality", "generated", "source_data.cpp")
CLAUSE_END = re.compile(r"[，。？！；：、,.?!;:]")
SENTENCE = re.compile(r"[^。？！；?!;]+[。？！；?!;]?")


def shijing(dist):
    for poem in json.load(open(os.path.join(dist, "shijing", "shijing.json"), encoding="utf-8")):
        yield poem["title"], "佚名", "先秦", poem["content"]


def chuci(dist):
    for poem in json.load(open(os.path.join(dist, "chuci", "chuci.json"), encoding="utf-8")):
        yield poem["title"], poem.get("author") or "佚名", "先秦", poem["content"]


def tang300(dist):
    book = json.load(open(os.path.join(dist, "mengxue", "tangshisanbaishou.json"), encoding="utf-8"))
    for group in book["content"]:
        for poem in group["content"]:
            yield poem["chapter"], poem["author"], "唐", poem["paragraphs"]


def song300(dist):
    for poem in json.load(open(os.path.join(dist, "songci", "宋词三百首.json"), encoding="utf-8")):
        yield poem["rhythmic"], poem["author"], "宋", poem["paragraphs"]


def simplified(texts):
    joined = "\n".join(t.replace("\n", " ") for t in texts)
    out = subprocess.run(["opencc", "-c", "t2s.json"], input=joined, capture_output=True, text=True, check=True)
    return out.stdout.rstrip("\n").split("\n")


def name_characters():
    chars = set()
    with open(os.path.join(ROOT, "data", "chartables", "name_pools.tsv"), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#") and line.strip():
                chars |= set(line.rstrip("\n").split("\t")[1])
    with open(os.path.join(ROOT, "data", "quality", "characters.tsv"), encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if not line.startswith("#") and len(cols) > 4 and cols[4]:
                chars.discard(cols[0])
    return chars


def c_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    dist = os.path.join(sys.argv[1] if len(sys.argv) > 1 else
                        os.path.expanduser("~/.cache/qiming/npm/node_modules/chinese-poetry"), "dist")
    poems = [p for reader in (shijing, chuci, tang300, song300) for p in reader(dist)]
    flat = []
    for title, poet, dynasty, paragraphs in poems:
        flat += [title, poet] + list(paragraphs)
    flat = simplified(flat)
    allowed = name_characters()
    lines, pairs = [], {}
    for adjacent_pass in (True, False):
        index_lines(poems, flat, allowed, adjacent_pass, lines, pairs)
    write(lines, pairs, len(poems))


def two_character_words(clause):
    """The positions where a two-character word of the clause starts."""
    starts, at = set(), 0
    for word in jieba.lcut(clause, HMM=False):
        if len(word) == 2:
            starts.add(at)
        at += len(word)
    return starts


def index_lines(poems, flat, allowed, adjacent_pass, lines, pairs):
    at = 0
    for title, poet, dynasty, paragraphs in poems:
        title, poet = flat[at], flat[at + 1]
        texts = flat[at + 2: at + 2 + len(paragraphs)]
        at += 2 + len(paragraphs)
        for paragraph in texts:
            for sentence in SENTENCE.findall(paragraph.strip()):
                sentence = sentence.strip()
                if not sentence:
                    continue
                line_index = None
                for clause in CLAUSE_END.split(sentence):
                    words = two_character_words(clause) if adjacent_pass else set()
                    for i, a in enumerate(clause):
                        if adjacent_pass and i not in words:
                            continue
                        for j in range(i + 1, i + 2 if adjacent_pass else len(clause)):
                            if j >= len(clause):
                                break
                            b = clause[j]
                            if a not in allowed or b not in allowed or a == b:
                                continue
                            key = (a.encode("gbk"), b.encode("gbk"))
                            if key in pairs:
                                continue
                            if line_index is None:
                                line_index = len(lines)
                                lines.append((sentence.rstrip("，。？！；：、"), title, poet, dynasty))
                            pairs[key] = (line_index, adjacent_pass)


def write(lines, pairs, poem_count):
    out = ["// Generated by tools/quality/generate_sources.py from the chinese-poetry corpus; do not edit.",
           '#include "quality/generated/source_data.h"', "", "namespace qiming::quality::generated {", "",
           "const SourceLineRow kSourceLines[] = {"]
    for line, title, poet, dynasty in lines:
        out.append(f"    {{{c_text(line)}, {c_text(title)}, {c_text(poet)}, {c_text(dynasty)}}},")
    out += ["};", "", "const SourcePairRow kSourcePairs[] = {"]
    for (a, b), (index, adjacent) in sorted(pairs.items()):
        code = (a[0] << 24) | (a[1] << 16) | (b[0] << 8) | b[1]
        out.append(f"    {{0x{code:08X}u, {index}, {'true' if adjacent else 'false'}}},")
    out += ["};", "const std::size_t kSourcePairCount = std::size(kSourcePairs);", "",
            "}  // namespace qiming::quality::generated", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print(f"{OUT}: {len(pairs)} pairs from {len(lines)} lines of {poem_count} poems")


if __name__ == "__main__":
    main()
