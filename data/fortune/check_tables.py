#!/usr/bin/env python3
"""Self-check for the fortune tables in this folder.

Run: python3 check_tables.py   (exit status 0 when every check passes)

Checks file format (UTF-8 without BOM, LF, comment lines first, header row, no stray tabs),
row counts, full ordered-pair coverage, symmetry, score bands, text lengths, GBK encodability,
and recomputes the earthly-branch relations of the zodiac pairs from first principles.
"""
import os
import sys
from itertools import combinations

HERE = os.path.dirname(os.path.abspath(__file__))
ERRORS = []


def err(msg):
    ERRORS.append(msg)


# ---------------------------------------------------------------- file reading

def read_table(name, columns, expected_rows):
    path = os.path.join(HERE, name)
    raw = open(path, "rb").read()
    if raw.startswith(b"\xef\xbb\xbf"):
        err(f"{name}: starts with a BOM")
    if b"\r" in raw:
        err(f"{name}: contains CR characters")
    if not raw.endswith(b"\n"):
        err(f"{name}: does not end with a newline")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        err(f"{name}: not UTF-8 ({e})")
        return []
    try:
        text.encode("gbk")
    except UnicodeEncodeError as e:
        err(f"{name}: not GBK-encodable ({e})")
    lines = text.split("\n")[:-1]
    i = 0
    while i < len(lines) and lines[i].startswith("#"):
        if not (lines[i].startswith("# ") or lines[i] == "#"):
            err(f"{name}: comment line {i + 1} does not start with '# '")
        i += 1
    if i == 0:
        err(f"{name}: no leading comment lines")
    if i >= len(lines) or lines[i].split("\t") != columns:
        err(f"{name}: header row should be {columns}")
        return []
    rows = []
    for n, line in enumerate(lines[i + 1:], start=i + 2):
        if line.startswith("#"):
            err(f"{name}:{n}: comment line after the data started")
            continue
        if not line.strip():
            err(f"{name}:{n}: empty line")
            continue
        fields = line.split("\t")
        if len(fields) != len(columns):
            err(f"{name}:{n}: {len(fields)} fields, expected {len(columns)}")
            continue
        for f in fields:
            if f != f.strip() or f == "":
                err(f"{name}:{n}: empty field or surrounding blanks in {f!r}")
        rows.append(dict(zip(columns, fields), _line=n))
    if len(rows) != expected_rows:
        err(f"{name}: {len(rows)} rows, expected {expected_rows}")
    return rows


def check_text(name, row, col, lo, hi):
    t = row[col]
    if not lo <= len(t) <= hi:
        err(f"{name}:{row['_line']}: {col} has {len(t)} characters, expected {lo}-{hi}")
    try:
        t.encode("gbk")
    except UnicodeEncodeError as e:
        err(f"{name}:{row['_line']}: {col} not GBK-encodable ({e})")
    for ch in t:
        # Everything must also be in GB2312, which keeps out rare characters and emoji.
        if ord(ch) > 0x7F:
            try:
                ch.encode("gb2312")
            except UnicodeEncodeError:
                err(f"{name}:{row['_line']}: {col} uses uncommon character {ch!r}")
    if any(ch.isascii() and ch.isalpha() for ch in t) and col not in ("a", "b"):
        # Blood types (A, B, O, AB) are the only Latin letters allowed in prose.
        stripped = t.replace("AB", "").replace("A", "").replace("B", "").replace("O", "")
        if any(ch.isascii() and ch.isalpha() for ch in stripped):
            err(f"{name}:{row['_line']}: {col} contains Latin letters")


def check_pairs(name, rows, items, fields):
    seen = {}
    for r in rows:
        key = (r["a"], r["b"])
        if r["a"] not in items or r["b"] not in items:
            err(f"{name}:{r['_line']}: unknown item in {key}")
            continue
        if key in seen:
            err(f"{name}:{r['_line']}: duplicate pair {key}")
        seen[key] = r
    order = [(a, b) for a in items for b in items]
    if [(r["a"], r["b"]) for r in rows] != order:
        err(f"{name}: rows are not in outer-a / inner-b order")
    for a in items:
        for b in items:
            if (a, b) not in seen:
                err(f"{name}: missing pair ({a}, {b})")
    for (a, b), r in seen.items():
        other = seen.get((b, a))
        if other is None:
            continue
        for f in fields:
            if r[f] != other[f]:
                err(f"{name}: {f} differs between ({a},{b}) and ({b},{a})")
    return seen


def check_score(name, r, bands):
    try:
        s = int(r["score"])
    except ValueError:
        err(f"{name}:{r['_line']}: score {r['score']!r} is not an integer")
        return None
    if r["verdict"] not in bands:
        err(f"{name}:{r['_line']}: unknown verdict {r['verdict']!r}")
        return s
    lo, hi = bands[r["verdict"]]
    if not lo <= s <= hi:
        err(f"{name}:{r['_line']}: score {s} outside {r['verdict']} band {lo}-{hi}")
    return s


def distinct_texts(name, seen, col="text"):
    by_text = {}
    for (a, b), r in seen.items():
        by_text.setdefault(r[col], set()).add(frozenset((a, b)))
    for t, keys in by_text.items():
        if len(keys) > 1:
            err(f"{name}: the same text is used for different pairs {sorted(map(sorted, keys))}")


# ---------------------------------------------------------------- zodiac

ANIMALS = "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪".split()
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
BRANCH_OF = dict(zip(ANIMALS, BRANCHES))


def branch_pairs(spec):
    """'子丑 寅亥' -> set of frozensets of branch indexes."""
    return {frozenset(BRANCHES.index(c) for c in p) for p in spec.split()}


LIUHE = branch_pairs("子丑 寅亥 卯戌 辰酉 巳申 午未")
CHONG = branch_pairs("子午 丑未 寅申 卯酉 辰戌 巳亥")
HAI = branch_pairs("子未 丑午 寅巳 卯辰 申亥 酉戌")
PO = branch_pairs("子酉 卯午 辰丑 未戌 寅亥 巳申")
SANHE_GROUPS = [set(BRANCHES.index(c) for c in g) for g in "申子辰 亥卯未 寅午戌 巳酉丑".split()]
XING = {frozenset((BRANCHES.index("子"), BRANCHES.index("卯")))}
for g in ("寅巳申", "丑戌未"):
    for x, y in combinations(g, 2):
        XING.add(frozenset((BRANCHES.index(x), BRANCHES.index(y))))
ZIXING = {BRANCHES.index(c) for c in "辰午酉亥"}


def zodiac_relation(a, b):
    x, y = BRANCHES.index(BRANCH_OF[a]), BRANCHES.index(BRANCH_OF[b])
    p = frozenset((x, y))
    rel = []
    if x != y:
        if p in LIUHE:
            rel.append("六合")
        if any(x in g and y in g for g in SANHE_GROUPS):
            rel.append("三合")
        if p in CHONG:
            rel.append("六冲")
        if p in HAI:
            rel.append("六害")
        if p in XING:
            rel.append("相刑")
    elif x in ZIXING:
        rel.append("自刑")
    if x != y and p in PO:
        rel.append("相破")
    return "、".join(rel) if rel else "平"


# sanity of the rule sets themselves
assert len(LIUHE) == len(CHONG) == len(HAI) == len(PO) == 6
assert len(XING) == 7
assert all(abs(min(p) - max(p)) == 6 for p in CHONG)

ZODIAC_BANDS = {"上等婚配": (85, 100), "中上婚配": (75, 84), "中等婚配": (60, 74),
                "中下婚配": (45, 59), "下等婚配": (0, 44)}

rows = read_table("zodiac_pairs.tsv", ["a", "b", "relation", "verdict", "score", "text"], 144)
seen = check_pairs("zodiac_pairs.tsv", rows, ANIMALS, ["relation", "verdict", "score"])
for r in rows:
    if r["a"] in ANIMALS and r["b"] in ANIMALS:
        want = zodiac_relation(r["a"], r["b"])
        if r["relation"] != want:
            err(f"zodiac_pairs.tsv:{r['_line']}: relation {r['relation']!r}, rules give {want!r}")
        parts = set(want.split("、"))
        if parts <= {"六合", "三合"} and r["verdict"] != "上等婚配":
            err(f"zodiac_pairs.tsv:{r['_line']}: a pure 合 pair should be 上等婚配")
        if "六冲" in parts and r["verdict"] != "下等婚配":
            err(f"zodiac_pairs.tsv:{r['_line']}: a 六冲 pair should be 下等婚配")
    check_score("zodiac_pairs.tsv", r, ZODIAC_BANDS)
    check_text("zodiac_pairs.tsv", r, "text", 60, 150)
distinct_texts("zodiac_pairs.tsv", seen)

# ---------------------------------------------------------------- constellations

SIGNS = "白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座".split()
FOUR_BANDS = {"极佳": (85, 100), "良好": (70, 84), "一般": (55, 69), "较差": (0, 54)}
ELEMENT = {s: "火土风水"[i % 4] for i, s in enumerate(SIGNS)}
assert [s for s in SIGNS if ELEMENT[s] == "火"] == ["白羊座", "狮子座", "射手座"]
GOOD_MIX = {frozenset("火风"), frozenset("土水")}


def sign_verdict(a, b):
    d = abs(SIGNS.index(a) - SIGNS.index(b))
    d = min(d, 12 - d)
    ea, eb = ELEMENT[a], ELEMENT[b]
    if d == 4:
        assert ea == eb
        return "极佳"
    if d in (0, 2):
        assert ea == eb or frozenset((ea, eb)) in GOOD_MIX
        return "良好"
    if d in (1, 6):
        return "一般"
    return "较差"  # d == 3 (square) or d == 5


rows = read_table("constellation_pairs.tsv", ["a", "b", "verdict", "score", "text"], 144)
seen = check_pairs("constellation_pairs.tsv", rows, SIGNS, ["verdict", "score"])
for r in rows:
    if r["a"] in SIGNS and r["b"] in SIGNS:
        want = sign_verdict(r["a"], r["b"])
        if r["verdict"] != want:
            err(f"constellation_pairs.tsv:{r['_line']}: verdict {r['verdict']}, element rule gives {want}")
    check_score("constellation_pairs.tsv", r, FOUR_BANDS)
    check_text("constellation_pairs.tsv", r, "text", 60, 150)
distinct_texts("constellation_pairs.tsv", seen)

# ---------------------------------------------------------------- blood types

TYPES = ["A", "B", "O", "AB"]
rows = read_table("blood_pairs.tsv", ["a", "b", "verdict", "score", "text"], 16)
seen = check_pairs("blood_pairs.tsv", rows, TYPES, ["verdict", "score"])
for r in rows:
    check_score("blood_pairs.tsv", r, FOUR_BANDS)
    check_text("blood_pairs.tsv", r, "text", 60, 150)
distinct_texts("blood_pairs.tsv", seen)

# ---------------------------------------------------------------- fingerprints

rows = read_table("fingerprint.tsv", ["whorls", "title", "text"], 11)
if [r["whorls"] for r in rows] != [str(i) for i in range(11)]:
    err("fingerprint.tsv: whorls column should run 0..10 in order")
NUM = "一二三四五六七八九十"
for r in rows:
    check_text("fingerprint.tsv", r, "title", 2, 20)
    check_text("fingerprint.tsv", r, "text", 60, 150)
    n = int(r["whorls"]) if r["whorls"].isdigit() else -1
    if 1 <= n <= 10 and NUM[n - 1] + "斗" not in r["title"]:
        err(f"fingerprint.tsv:{r['_line']}: title does not mention {NUM[n - 1]}斗")
if len({r["text"] for r in rows}) != len(rows):
    err("fingerprint.tsv: texts are not all different")

FINGERS = [h + f for h in ("左手", "右手") for f in ("拇指", "食指", "中指", "无名指", "小指")]
rows = read_table("fingerprint_fingers.tsv", ["finger", "whorl_text", "loop_text"], 10)
if [r["finger"] for r in rows] != FINGERS:
    err("fingerprint_fingers.tsv: fingers not in the order 左手拇指 ... 右手小指")
for r in rows:
    check_text("fingerprint_fingers.tsv", r, "whorl_text", 20, 60)
    check_text("fingerprint_fingers.tsv", r, "loop_text", 20, 60)
    if r["whorl_text"] == r["loop_text"]:
        err(f"fingerprint_fingers.tsv:{r['_line']}: whorl and loop texts are identical")

# ---------------------------------------------------------------- 建除 and 黄道黑道

JIANCHU = list("建除满平定执破危成收开闭")
rows = read_table("jianchu.tsv", ["god", "grade", "good_for", "bad_for", "text"], 12)
if [r["god"] for r in rows] != JIANCHU:
    err("jianchu.tsv: gods not in the order 建 除 满 平 定 执 破 危 成 收 开 闭")
for r in rows:
    if r["grade"] not in ("吉", "平", "凶"):
        err(f"jianchu.tsv:{r['_line']}: grade {r['grade']!r} is not 吉/平/凶")
    for col in ("good_for", "bad_for"):
        items = r[col].split("、")
        if not items or any(not it or len(it) > 6 for it in items):
            err(f"jianchu.tsv:{r['_line']}: {col} should be short items joined by 、")
        check_text("jianchu.tsv", r, col, 2, 40)
    if set(r["good_for"].split("、")) & set(r["bad_for"].split("、")):
        err(f"jianchu.tsv:{r['_line']}: the same item is both 宜 and 忌")
    check_text("jianchu.tsv", r, "text", 30, 80)
grades = {r["god"]: r["grade"] for r in rows}
# 建满平收黑，除危定执黄，成开皆可用，闭破不可当
for g in "除危定执成开":
    if grades.get(g) != "吉":
        err(f"jianchu.tsv: {g} should be graded 吉")
for g in "破闭":
    if grades.get(g) != "凶":
        err(f"jianchu.tsv: {g} should be graded 凶")

# 破 must be the day that clashes with the month: check the 建 placement rule in the header
# against the clash pairs: offset of 破 is 6, and branch + 6 clashes.
for m in range(12):
    po_day = (m + JIANCHU.index("破")) % 12
    if frozenset((m, po_day)) not in CHONG:
        err("建除 placement: 破 does not land on the clashing branch")

HUANGDAO = "青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈".split()
YELLOW = {"青龙", "明堂", "金匮", "天德", "玉堂", "司命"}
rows = read_table("huangdao.tsv", ["god", "kind", "text"], 12)
if [r["god"] for r in rows] != HUANGDAO:
    err("huangdao.tsv: gods not in the traditional order")
for r in rows:
    want = "黄道" if r["god"] in YELLOW else "黑道"
    if r["kind"] != want:
        err(f"huangdao.tsv:{r['_line']}: {r['god']} should be {want}")
    check_text("huangdao.tsv", r, "text", 20, 60)
# The header's 青龙 table and its formula must agree.
QINGLONG = {"寅": "子", "申": "子", "卯": "寅", "酉": "寅", "辰": "辰", "戌": "辰",
            "巳": "午", "亥": "午", "子": "申", "午": "申", "丑": "戌", "未": "戌"}
for mb, db in QINGLONG.items():
    if (2 * BRANCHES.index(mb) - 4) % 12 != BRANCHES.index(db):
        err(f"huangdao 青龙 formula disagrees for {mb}月")
header = open(os.path.join(HERE, "huangdao.tsv"), encoding="utf-8").read()
for pair in ("寅月 and 申月 the 子 day", "卯月 and 酉月 the 寅 day", "辰月 and 戌月 the 辰 day",
             "巳月 and 亥月 the 午 day", "子月 and 午月 the 申 day", "丑月 and 未月 the 戌 day"):
    if pair not in header:
        err(f"huangdao.tsv header does not state: {pair}")

# ---------------------------------------------------------------- 太岁 and traits

RELATIONS = ["值太岁", "冲太岁", "刑太岁", "害太岁", "破太岁", "六合", "三合", "平"]
rows = read_table("tai_sui_relations.tsv", ["relation", "grade", "text"], 8)
if [r["relation"] for r in rows] != RELATIONS:
    err("tai_sui_relations.tsv: relations not in the order " + " ".join(RELATIONS))
for r in rows:
    if r["grade"] not in ("吉", "平", "凶"):
        err(f"tai_sui_relations.tsv:{r['_line']}: grade {r['grade']!r} is not 吉/平/凶")
    check_text("tai_sui_relations.tsv", r, "text", 150, 300)
g = {r["relation"]: r["grade"] for r in rows}
for rel in ("值太岁", "冲太岁"):
    if g.get(rel) != "凶":
        err(f"tai_sui_relations.tsv: {rel} should be 凶")
for rel in ("六合", "三合"):
    if g.get(rel) != "吉":
        err(f"tai_sui_relations.tsv: {rel} should be 吉")

rows = read_table("zodiac_traits.tsv", ["animal", "trait"], 12)
if [r["animal"] for r in rows] != ANIMALS:
    err("zodiac_traits.tsv: animals not in the order 鼠 ... 猪")
for r in rows:
    check_text("zodiac_traits.tsv", r, "trait", 60, 120)

# ---------------------------------------------------------------- report

if ERRORS:
    for e in ERRORS:
        print("FAIL:", e)
    print(f"{len(ERRORS)} problem(s) found")
    sys.exit(1)
print("all fortune tables OK")
