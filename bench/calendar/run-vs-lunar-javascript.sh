#!/usr/bin/env bash
# The whole calendar range (1900-01-31 .. 2100-12-31: lunar date and noon pillars of every
# day) with qiming and with lunar-javascript, side by side on this machine, and the ratio.
# qiming is timed twice: the command-line tool writing every day as a JSON line (a fresh
# process: nothing computed before it starts), and the engine alone in-process (first run).
# lunar-javascript is installed with npm into a cache folder on first use (not by the build).
# Usage: bench/calendar/run-vs-lunar-javascript.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${1:-$here/../../build}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/qiming/npm-bench"
from=1900-01-31 to=2100-12-31

if [ ! -d "$cache/node_modules/lunar-javascript" ]; then
  npm install --silent --no-audit --no-fund --prefix "$cache" lunar-javascript@1.7.7 >/dev/null
fi
version=$(node -p "require('$cache/node_modules/lunar-javascript/package.json').version")

# Best of five runs of the command-line tool, wall time.
best_cli=$(python3 - "$build_dir/bin/qiming-cli" "$from" "$to" <<'PY'
import subprocess, sys, time
cli, first, last = sys.argv[1:4]
times = []
for _ in range(5):
    start = time.perf_counter()
    subprocess.run([cli, "calendar", "--from", first, "--to", last], stdout=subprocess.DEVNULL, check=True)
    times.append(time.perf_counter() - start)
print(min(times))
PY
)
engine=$("$build_dir/bench/calendar_bench" --benchmark_filter=FirstRun --benchmark_format=json |
  node -e "const r=JSON.parse(require('fs').readFileSync(0));console.log(r.benchmarks[0].real_time/1000)")
reference=$(node "$here/lunar_javascript_days.js" "$cache/node_modules" "$from" "$to" |
  node -e "console.log(JSON.parse(require('fs').readFileSync(0)).seconds)")

printf 'days 1900-01-31 .. 2100-12-31 (73384), lunar date and noon pillars\n'
printf '  lunar-javascript %s (in-process):    %8.3f s\n' "$version" "$reference"
ratio() { python3 -c "print(f'{$1 / $2:.1f}')"; }
printf '  qiming-cli calendar (process, JSON): %8.3f s   ratio %sx\n' "$best_cli" "$(ratio "$reference" "$best_cli")"
printf '  qiming engine (in-process, first):   %8.3f s   ratio %sx\n' "$engine" "$(ratio "$reference" "$engine")"
