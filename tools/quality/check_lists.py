#!/usr/bin/env python3
"""Self-check for the name-quality word lists of data/quality/.

Run it after editing any of the .tsv files:

    python3 tools/quality/check_lists.py

It checks the file format (UTF-8 without BOM, LF line ends, leading "# "
comment lines, tab-separated columns), the pinyin spelling, duplicates, and
the links between the files (every joke name's word and every flagged test
example's word must be in unwanted_words.tsv). Exit status is 0 when all is
well, 1 otherwise.
"""

import os
import re
import sys
import unicodedata

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "quality")

# Every syllable of standard Mandarin pinyin, ü written as v.
SYLLABLES = set("""
a ai an ang ao
ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu
ca cai can cang cao ce cen ceng cha chai chan chang chao che chen cheng chi
chong chou chu chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui
cun cuo
da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du
duan dui dun duo
e ei en eng er
fa fan fang fei fen feng fo fou fu
ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo
ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo
ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun
ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo
la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long
lou lu luan lun luo lv lve
ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu
na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong
nou nu nuan nun nuo nv nve
o ou
pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu
qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun
ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo
sa sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng
shi shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun
suo
ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun
tuo
wa wai wan wang wei wen weng wo wu
xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun
ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun
za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen
zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu
zuan zui zun zuo
m n ng
""".split())

CATEGORIES = {"vulgar", "illness", "insult", "death", "disaster", "crime",
              "food-joke", "animal-joke", "other"}

SYLLABLE_RE = re.compile(r"^([a-z]+)([1-5])$")


class Report:
    def __init__(self):
        self.errors = []

    def err(self, where, msg):
        self.errors.append(f"{where}: {msg}")


def is_han(ch):
    return unicodedata.name(ch, "").startswith("CJK UNIFIED IDEOGRAPH")


def check_syllable(rep, where, syl):
    m = SYLLABLE_RE.match(syl)
    if not m:
        rep.err(where, f"bad pinyin syllable {syl!r} (want letters plus tone 1-5)")
        return False
    if m.group(1) not in SYLLABLES:
        rep.err(where, f"{syl!r} is not a Mandarin syllable")
        return False
    return True


def check_pinyin(rep, where, text, n_chars=None):
    """Checks a space-separated pinyin string; returns its syllables."""
    if text != text.strip() or "  " in text or not text:
        rep.err(where, f"pinyin {text!r} must be syllables separated by single spaces")
    syls = text.split()
    for s in syls:
        check_syllable(rep, where, s)
    if n_chars is not None and len(syls) != n_chars:
        rep.err(where, f"pinyin {text!r} has {len(syls)} syllables for {n_chars} characters")
    return syls


def toneless(syls):
    return [s.rstrip("12345") for s in syls]


def read_table(rep, name, ncols):
    """Reads a tsv file, checks the common format rules, returns (lineno, fields)."""
    path = os.path.join(HERE, name)
    try:
        raw = open(path, "rb").read()
    except OSError as e:
        rep.err(name, f"cannot read: {e}")
        return []
    if raw.startswith(b"\xef\xbb\xbf"):
        rep.err(name, "starts with a BOM")
    if b"\r" in raw:
        rep.err(name, "contains CR characters; use LF line ends")
    if not raw.endswith(b"\n"):
        rep.err(name, "last line has no line end")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        rep.err(name, f"not UTF-8: {e}")
        return []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or not lines[0].startswith("# "):
        rep.err(name, "must start with a '# ' comment line describing the columns")
    rows = []
    in_header = True
    for i, line in enumerate(lines, 1):
        where = f"{name}:{i}"
        if line.startswith("#"):
            if not in_header:
                rep.err(where, "comment line after the data started")
            elif not line.startswith("# "):
                rep.err(where, "comment lines start with '# '")
            if "\t" in line:
                rep.err(where, "tab inside a comment line")
            continue
        in_header = False
        if not line.strip():
            rep.err(where, "empty line")
            continue
        fields = line.split("\t")
        if len(fields) != ncols:
            rep.err(where, f"{len(fields)} columns, want {ncols}")
            continue
        for f in fields:
            if f != f.strip():
                rep.err(where, f"field {f!r} has surrounding spaces")
        rows.append((where, fields))
    if not rows:
        rep.err(name, "no data rows")
    return rows


def check_unwanted(rep):
    words = {}
    for where, (word, pinyin, cat, reason) in read_table(rep, "unwanted_words.tsv", 4):
        if not (2 <= len(word) <= 4) or not all(is_han(c) for c in word):
            rep.err(where, f"word {word!r} must be 2-4 Chinese characters")
        syls = check_pinyin(rep, where, pinyin, len(word))
        if cat not in CATEGORIES:
            rep.err(where, f"unknown category {cat!r}")
        if not reason:
            rep.err(where, "empty reason")
        if word in words:
            rep.err(where, f"duplicate word {word!r} (first at {words[word][0]})")
        else:
            words[word] = (where, syls)
    return words


def check_jokes(rep, words):
    jokes = {}
    for where, (name, word, py_name, py_word) in read_table(rep, "joke_names.tsv", 4):
        if not (2 <= len(name) <= 4) or not all(is_han(c) for c in name):
            rep.err(where, f"name {name!r} must be 2-4 Chinese characters")
        if name in jokes:
            rep.err(where, f"duplicate name {name!r}")
        name_syls = check_pinyin(rep, where, py_name, len(name))
        word_syls = check_pinyin(rep, where, py_word, len(word))
        if word not in words:
            rep.err(where, f"sounds_like {word!r} is missing from unwanted_words.tsv")
        elif words[word][1] != word_syls:
            rep.err(where, f"pinyin_word {py_word!r} differs from unwanted_words.tsv "
                           f"({' '.join(words[word][1])})")
        # The word, read without tones, must be a run of the name's syllables.
        tn, tw = toneless(name_syls), toneless(word_syls)
        if tw and not any(tn[i:i + len(tw)] == tw for i in range(len(tn) - len(tw) + 1)):
            rep.err(where, f"{name} ({py_name}) does not contain the sound of {word} ({py_word})")
        jokes[name] = word
    return jokes


def check_popular(rep):
    seen = {}
    ranks = {}
    for where, (name, sex, year, rank, source) in read_table(rep, "popular_names.tsv", 5):
        if not (1 <= len(name) <= 2) or not all(is_han(c) for c in name):
            rep.err(where, f"name {name!r} must be 1-2 Chinese characters")
        if sex not in ("m", "f"):
            rep.err(where, f"sex {sex!r} must be m or f")
        if year != "all" and not re.fullmatch(r"(19|20)\d\d", year):
            rep.err(where, f"year {year!r} must be a year or 'all'")
        if rank and not re.fullmatch(r"[1-9]\d*", rank):
            rep.err(where, f"rank {rank!r} must be empty or a positive number")
        if not source:
            rep.err(where, "empty source")
        key = (name, sex, year)
        if key in seen:
            rep.err(where, f"duplicate {key} (first at {seen[key]})")
        seen[key] = where
        if rank:
            rkey = (year, sex, source, rank)
            if rkey in ranks:
                rep.err(where, f"rank {rank} used twice in one list (also at {ranks[rkey]})")
            ranks[rkey] = where
    return seen


def check_polyphones(rep):
    chars = {}
    for where, (char, reading, others, note) in read_table(rep, "polyphone_readings.tsv", 4):
        if len(char) != 1 or not is_han(char):
            rep.err(where, f"char {char!r} must be one Chinese character")
        check_pinyin(rep, where, reading, 1)
        other = check_pinyin(rep, where, others)
        if reading in other:
            rep.err(where, f"name reading {reading} repeated in other_readings")
        if len(set(other)) != len(other):
            rep.err(where, "other_readings has a repeated reading")
        if not note:
            rep.err(where, "empty note")
        if char in chars:
            rep.err(where, f"duplicate char {char!r} (first at {chars[char]})")
        chars[char] = where
    return chars


def check_examples(rep, words, jokes):
    names = {}
    for where, (name, expect, word, why) in read_table(rep, "check_examples.tsv", 4):
        if not (2 <= len(name) <= 4) or not all(is_han(c) for c in name):
            rep.err(where, f"name {name!r} must be 2-4 Chinese characters")
        if expect == "flag":
            if not word:
                rep.err(where, "flag example needs the word it sounds like")
            elif word not in words:
                rep.err(where, f"word {word!r} is missing from unwanted_words.tsv")
        elif expect == "ok":
            if word:
                rep.err(where, "ok example must leave the word empty")
        else:
            rep.err(where, f"expect {expect!r} must be flag or ok")
        if not why:
            rep.err(where, "empty why")
        if name in jokes and (expect != "flag" or word != jokes[name]):
            rep.err(where, f"joke name {name} must be flagged for {jokes[name]}")
        if name in names:
            rep.err(where, f"duplicate name {name!r} (first at {names[name][0]})")
        names[name] = (where, expect)
    for name in jokes:
        if name not in names:
            rep.err("check_examples.tsv", f"joke name {name} has no test example")
    return names


def main():
    rep = Report()
    words = check_unwanted(rep)
    jokes = check_jokes(rep, words)
    popular = check_popular(rep)
    poly = check_polyphones(rep)
    examples = check_examples(rep, words, jokes)
    flags = sum(1 for _, e in examples.values() if e == "flag")
    print(f"unwanted_words.tsv     {len(words)} words")
    print(f"joke_names.tsv         {len(jokes)} names")
    print(f"popular_names.tsv      {len(popular)} entries")
    print(f"polyphone_readings.tsv {len(poly)} characters")
    print(f"check_examples.tsv     {len(examples)} names ({flags} flag, {len(examples) - flags} ok)")
    for e in rep.errors:
        print("ERROR", e)
    if rep.errors:
        print(f"{len(rep.errors)} problem(s) found")
        return 1
    print("all lists OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
