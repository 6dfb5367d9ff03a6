#!/usr/bin/env bash
# Writes the nine top-50 lists parents judge (names only, in rank order, one list per heading
# such as "王 男 3字") at default settings, from qiming-cli best.
# Usage: tools/quality/judge_lists.sh [build-dir] > lists.txt
set -euo pipefail
cli="${1:-build}/bin/qiming-cli"
for query in "王 男 3" "王 女 3" "李 女 3" "李 男 2" "张 男 3" "刘 女 2" "陈 男 3" "欧阳 女 3" "诸葛 男 3"; do
  read -r family sex length <<<"$query"
  echo "$family $sex ${length}字"
  "$cli" best --family "$family" --sex "$sex" --length "$length" --top 50 2>/dev/null |
    python3 -c 'import json, sys; print(" ".join(json.loads(line)["name"] for line in sys.stdin))'
  echo
done
