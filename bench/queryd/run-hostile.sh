#!/usr/bin/env bash
# qiming-queryd under hostile clients, on 127.0.0.1: with 200 slow-header clients and 100
# idle sockets held open, wrk measures valid requests (the poets statement); a chunked
# 1 GiB body and a 400 MB request line are sent while the server's peak memory is read
# (VmHWM); last, SIGTERM under that load and the time until the process is gone.
# Usage: bench/queryd/run-hostile.sh [build-dir]    environment: DURATION (10s)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${1:-$here/../../build}"
duration="${DURATION:-10s}"
keys="17,42,08,63,25,91"
work="$(mktemp -d)"
source "$here/queryd-lib.sh"
trap stop_started EXIT

install_if_missing wrk wrk
make_bench_database
start_queryd queryd
peak_kib() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$queryd_pid/status"; }

# Warm the reply cache so that the memory figures below are the attacks' alone.
BODY_FILE="$work/poets.body" wrk -t 1 -c 4 -d 2s -s "$here/post_body.lua" "http://127.0.0.1:$queryd_port" >/dev/null

python3 "$here/hostile_clients.py" "$queryd_port" hold 200 100 &
started_pids+=($!)
sleep 2
echo "== valid requests beside 200 slow-header clients and 100 idle sockets, $duration, 8 connections"
BODY_FILE="$work/poets.body" wrk -t 2 -c 8 -d "$duration" --latency -s "$here/post_body.lua" \
  "http://127.0.0.1:$queryd_port" | sed -n '/^requests:/,$p'

before="$(peak_kib)"
echo "== chunked 1 GiB body"
python3 "$here/hostile_clients.py" "$queryd_port" chunked $((1024 * 1024 * 1024))
echo "== 400 MB request line"
python3 "$here/hostile_clients.py" "$queryd_port" longline $((400 * 1000 * 1000))
after="$(peak_kib)"
echo "peak memory (VmHWM): $before KiB before, $after KiB after: +$(((after - before) / 1024)) MiB"

echo "== SIGTERM with the slow and idle clients and wrk still connected"
BODY_FILE="$work/poets.body" wrk -t 1 -c 8 -d 5s -s "$here/post_body.lua" "http://127.0.0.1:$queryd_port" \
  >/dev/null 2>&1 &
started_pids+=($!)
sleep 1
start_ns="$(date +%s%N)"
kill -TERM "$queryd_pid"
wait "$queryd_pid" || true
echo "stopped in $((($(date +%s%N) - start_ns) / 1000000)) ms"
