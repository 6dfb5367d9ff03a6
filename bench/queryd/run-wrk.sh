#!/usr/bin/env bash
# Load benchmark of qiming-queryd: starts it on 127.0.0.1 with a generated poem database
# and lets wrk post the poets statement and then the titles statement, each for DURATION
# (30 s by default), printing requests/s, p99 latency and any errors.
# Usage: bench/queryd/run-wrk.sh [build-dir]     environment: DURATION, THREADS, CONNECTIONS
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${1:-$here/../../build}"
duration="${DURATION:-30s}"
threads="${THREADS:-2}"
connections="${CONNECTIONS:-16}"
keys="17,42,08,63,25,91"

command -v wrk >/dev/null || { echo "run-wrk: wrk is missing; run scripts/setup.sh" >&2; exit 1; }
work="$(mktemp -d)"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "run-wrk: generating the poem database"
"$build_dir/bench/queryd_bench_setup" "$work/poems.db" "$work" "$keys"

# Port 0: the daemon takes a free port and names it in its first line on stderr.
"$build_dir/bin/qiming-queryd" --db "$work/poems.db" --listen 127.0.0.1 --port 0 --key-list "$keys" \
  2>"$work/queryd.log" &
server_pid=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/queryd.log")"
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "run-wrk: qiming-queryd did not start:" >&2; cat "$work/queryd.log" >&2; exit 1; }

for statement in poets titles; do
  echo "== $statement statement, $duration, $threads threads, $connections connections"
  BODY_FILE="$work/$statement.body" wrk -t "$threads" -c "$connections" -d "$duration" --latency \
    -s "$here/post_body.lua" "http://127.0.0.1:$port" | sed -n '/^requests:/,$p'
done
