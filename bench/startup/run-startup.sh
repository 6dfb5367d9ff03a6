#!/usr/bin/env bash
# Start-up to a visible window, median of RUNS starts, under a virtual X server:
# the program (fresh copy of its data folder each time) beside a bare Qt window, shown
# once with a Latin and once with a Chinese label.
# Prints the median milliseconds of each and the program's resident memory once
# its window shows. Needs Xvfb and xdotool (scripts/setup.sh installs them).
# Usage: bench/startup/run-startup.sh [build-dir]   (RUNS=7 by default)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${RUNS:-7}"
display=":${DISPLAY_NUMBER:-97}"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Sets $elapsed to the milliseconds from starting "$@" until a visible window named
# $caption exists; leaves the process running as $started.
time_to_window() {
  local caption="$1"; shift
  local begin end
  begin=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  started=$!
  # xdotool's own --sync polls only twice a second: poll every 10 ms instead.
  until xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1; do sleep 0.01; done
  end=$(date +%s%N)
  elapsed=$(((end - begin) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

measure() {
  local label="$1" caption="$2"; shift 2
  local times=() rss=0
  for _ in $(seq "$runs"); do
    time_to_window "$caption" "$@"
    times+=("$elapsed")
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$started/status")
    kill "$started"; wait "$started" 2>/dev/null || true
  done
  printf '%-12s median %5d ms   (runs: %s)   RSS at window %d MB\n' "$label" \
    "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}" $((rss / 1024))
}

measure bare-window bare-window "$build/bench/qiming-bench-bare-window"
# The same window with a Chinese label: the CJK font files every Chinese window loads.
measure bare-cjk bare-window "$build/bench/qiming-bench-bare-window" "起名软件：姓名、生辰八字"
# The program keeps its data beside itself in the build tree: a fresh copy per run.
cp -r "$build/bin" "$work/bin"
measure qiming '起名软件' env -C "$work" sh -c 'rm -rf bin/data/*.lock; exec bin/qiming'
