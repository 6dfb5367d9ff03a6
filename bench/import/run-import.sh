#!/usr/bin/env bash
# The poem import of the cached chinese-poetry corpus, timed: wall and CPU seconds of each
# of RUNS imports and their median wall time, then a fingerprint of the database the last
# run wrote (row count and sha256 of every table, rows sorted by id) so two builds can be
# compared for the same content. The corpus is the one scripts/build-poems.sh installs.
# "cores used" is CPU time over wall time: below the core count, other work on the machine
# held the import back, and the wall time says more about the machine than the import.
# Usage: bench/import/run-import.sh [build-dir]   (RUNS=3, THREADS=all cores by default)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="${1:-$here/build}"
importer="$build_dir/bin/qiming-import-poems"
corpus="${XDG_CACHE_HOME:-$HOME/.cache}/qiming/npm/node_modules/chinese-poetry"
runs="${RUNS:-3}"
threads=()
[ -n "${THREADS:-}" ] && threads=(--threads "$THREADS")

[ -x "$importer" ] || { echo "run-import: $importer is missing; build qiming-import-poems" >&2; exit 1; }
[ -f "$corpus/package.json" ] || { echo "run-import: no corpus in $corpus; run scripts/build-poems.sh" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "run-import: sqlite3 is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
db="$work/poems.db"

echo "import of $corpus with $importer (${THREADS:-all} threads, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
walls=()
for run in $(seq "$runs"); do
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$importer" --corpus "$corpus" --out "$db" "${threads[@]}" 2>"$work/log"
  read -r wall user sys <"$work/time"
  walls+=("$wall")
  used=$(awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", (w > 0 ? (u + s) / w : 0) }')
  echo "run $run: wall ${wall} s, user ${user} s, sys ${sys} s, cores used ${used}"
done
median=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
echo "median wall: ${median} s"
echo "last summary: $(tail -n 1 "$work/log")"

# The fingerprint: table, rows, sha256 of the rows in id order.
fingerprint() {
  local table="$1" order="$2"
  local rows sum
  rows=$(sqlite3 "$db" "SELECT count(*) FROM $table")
  sum=$(sqlite3 "$db" "SELECT * FROM $table ORDER BY $order" | sha256sum | cut -c1-16)
  printf '%-5s %8s rows  sha256 %s\n' "$table" "$rows" "$sum"
}
fingerprint zuo z_id
fingerprint poem rowid
fingerprint sys rowid
