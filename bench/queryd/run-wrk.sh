#!/usr/bin/env bash
# Load benchmark of qiming-queryd: starts it on 127.0.0.1 with a generated poem database
# and lets wrk post the poets statement (the poets of 唐, ~33 KB reply) and then the titles
# statement, each for DURATION (30 s by default), printing requests/s, p99 latency and any
# errors. Then nginx serves the same poets reply as a static file to wrk with the same
# settings, for comparison.
# Usage: bench/queryd/run-wrk.sh [build-dir]     environment: DURATION, THREADS, CONNECTIONS
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${1:-$here/../../build}"
duration="${DURATION:-30s}"
threads="${THREADS:-2}"
connections="${CONNECTIONS:-64}"
keys="17,42,08,63,25,91"
work="$(mktemp -d)"
source "$here/queryd-lib.sh"
trap stop_started EXIT

install_if_missing wrk wrk
install_if_missing nginx nginx-light
install_if_missing curl curl
make_bench_database
start_queryd queryd

for statement in poets titles; do
  reply_bytes="$(curl -s --data-binary "@$work/$statement.body" "http://127.0.0.1:$queryd_port/shujuku/zororardata.asp" | wc -c)"
  [ "$reply_bytes" -gt 0 ] || { echo "qiming-queryd refused the $statement statement" >&2; exit 1; }
  echo "== qiming-queryd, $statement statement ($reply_bytes-byte reply), $duration, $threads threads, $connections connections"
  BODY_FILE="$work/$statement.body" wrk -t "$threads" -c "$connections" -d "$duration" --latency \
    -s "$here/post_body.lua" "http://127.0.0.1:$queryd_port" | sed -n '/^requests:/,$p'
done

# The reply cache's size after both statements, as the daemon reports it when it stops.
kill -TERM "$queryd_pid"
wait "$queryd_pid" || true
grep 'reply cache' "$work/queryd.log"
start_queryd queryd-again

# nginx with the poets reply as a static file, one worker per core as qiming-queryd.
curl -s --data-binary "@$work/poets.body" "http://127.0.0.1:$queryd_port/shujuku/zororardata.asp" \
  -o "$work/poets.reply"
mkdir -p "$work/nginx/html"
cp "$work/poets.reply" "$work/nginx/html/poets.txt"
nginx_port="$(free_port)"
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes $(nproc);
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
user $(id -un);
events { worker_connections 4096; }
http {
  access_log off;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/nginx/html;
    keepalive_requests 1000000;
  }
}
CONF
chmod -R a+rX "$work"
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
started_pids+=($!)
for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$nginx_port/poets.txt" && break; sleep 0.1; done
echo "== nginx, the same $(stat -c %s "$work/poets.reply")-byte reply as a static file, $duration, $threads threads, $connections connections"
wrk -t "$threads" -c "$connections" -d "$duration" --latency -s "$here/get_summary.lua" \
  "http://127.0.0.1:$nginx_port/poets.txt" | sed -n '/^requests:/,$p'
