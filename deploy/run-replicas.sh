#!/usr/bin/env bash
# Scale-out example on 127.0.0.1: two qiming-queryd replicas over the same read-only
# generated corpus behind HAProxy (haproxy.cfg), and the load test (wrk, the poets
# statement) through the balancer. Prints the figures and how the requests were shared.
# Usage: deploy/run-replicas.sh [build-dir]    environment: DURATION (10s), CONNECTIONS (64)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench="$here/../bench/queryd"
build_dir="${1:-$here/../build}"
duration="${DURATION:-10s}"
connections="${CONNECTIONS:-64}"
keys="17,42,08,63,25,91"
work="$(mktemp -d)"
source "$bench/queryd-lib.sh"
trap stop_started EXIT

install_if_missing wrk wrk
install_if_missing haproxy haproxy
make_bench_database
start_queryd replica1
port1="$queryd_port"
start_queryd replica2
port2="$queryd_port"
balancer_port="$(free_port)"
sed -e "s|@BIND@|127.0.0.1:$balancer_port|" -e "s|@REPLICA1@|127.0.0.1:$port1|" \
    -e "s|@REPLICA2@|127.0.0.1:$port2|" "$here/haproxy.cfg" >"$work/haproxy.cfg"
haproxy -db -f "$work/haproxy.cfg" >"$work/haproxy.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 50); do
  curl -s -o /dev/null --data-binary "@$work/poets.body" \
    "http://127.0.0.1:$balancer_port/shujuku/zororardata.asp" && break
  sleep 0.1
done
curl -s -o /dev/null "http://127.0.0.1:$balancer_port/" || { echo "HAProxy did not start:" >&2; cat "$work/haproxy.log" >&2; exit 1; }

echo "== through HAProxy to 2 replicas, poets statement, $duration, $connections connections"
BODY_FILE="$work/poets.body" wrk -t 2 -c "$connections" -d "$duration" --latency -s "$bench/post_body.lua" \
  "http://127.0.0.1:$balancer_port" | sed -n '/^requests:/,$p'

echo "== every reply through the balancer equals a replica's own"
direct="$(curl -s --data-binary "@$work/poets.body" "http://127.0.0.1:$port1/shujuku/zororardata.asp" | sha256sum)"
for _ in 1 2 3 4; do
  through="$(curl -s --data-binary "@$work/poets.body" "http://127.0.0.1:$balancer_port/shujuku/zororardata.asp" | sha256sum)"
  [ "$through" = "$direct" ] || { echo "different reply through the balancer" >&2; exit 1; }
done
echo "same replies"

echo "== one replica stopped: the other keeps answering"
kill -TERM "${started_pids[1]}"
wait "${started_pids[1]}" 2>/dev/null || true
sleep 3  # two failed health checks (1 s apart) take the replica out
BODY_FILE="$work/poets.body" wrk -t 1 -c 8 -d 3s -s "$bench/post_body.lua" \
  "http://127.0.0.1:$balancer_port" | sed -n '/^requests:/,$p'
