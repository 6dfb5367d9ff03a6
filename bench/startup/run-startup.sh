#!/usr/bin/env bash
# Start-up to a drawn window, median of RUNS starts, under a virtual X server: the program
# (fresh copy of its data folder each time) beside a bare Qt window, shown once with a
# Latin and once with a Chinese label (the CJK font files every Chinese window loads).
# qiming-bench-time-to-window starts each and listens to the X server for the window's
# first drawing, so the timing takes no processor time from the program it measures.
# Prints per program the median milliseconds to the mapped and to the drawn window, the
# median processor time the program used until then (steadier than wall time when other
# work shares the machine) and its resident memory.
# The program starts as a user's copy does: with the poem database when the build has one
# (scripts/build-poems.sh); without it, the program reports the missing query service in a
# message after its first frame.
# Usage: bench/startup/run-startup.sh [build-dir]   (RUNS=9 by default)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${RUNS:-9}"
display=":${DISPLAY_NUMBER:-97}"
timer="$build/bench/qiming-bench-time-to-window"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# measure LABEL CAPTION COMMAND...: RUNS starts of COMMAND, waiting for the window CAPTION.
measure() {
  local label="$1" caption="$2"; shift 2
  local samples="$work/$label.txt"
  : >"$samples"
  for _ in $(seq "$runs"); do
    rm -f "$work"/bin/data/*.lock
    "$timer" "$caption" "$@" 2>/dev/null >>"$samples"
  done
  printf '%-12s mapped %4d ms   drawn %4d ms   processor %4d ms   RSS %3d MB   (drawn: %s)\n' "$label" \
    "$(cut -d' ' -f1 "$samples" | median)" "$(cut -d' ' -f2 "$samples" | median)" \
    "$(cut -d' ' -f3 "$samples" | median)" $(($(cut -d' ' -f4 "$samples" | median) / 1024)) \
    "$(cut -d' ' -f2 "$samples" | tr '\n' ' ')"
}

measure bare-window bare-window "$build/bench/qiming-bench-bare-window"
measure bare-cjk bare-window "$build/bench/qiming-bench-bare-window" "起名软件：姓名、生辰八字"
# The program keeps its data beside itself in the build tree: a fresh copy per run, with
# the (large, read-only) poem database linked rather than copied.
cp -r "$build/bin" "$work/bin"
rm -f "$work/bin/data/poems.db"
if [ -f "$build/bin/data/poems.db" ]; then
  ln -s "$build/bin/data/poems.db" "$work/bin/data/poems.db"
else
  echo "note: $build/bin/data/poems.db is missing (scripts/build-poems.sh makes it)"
fi
measure qiming '起名软件' "$work/bin/qiming"
