#!/usr/bin/env bash
# The tests that open no window, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# a build directory of their own (only those test targets are built; ccache shares the
# unchanged objects). Run by hand: scripts/sanitize-tests.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

sanitized=build-sanitize
cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQIMING_SANITIZE=address,undefined >/dev/null
# The window tests (label ui) and the command-line tests (label cli, which run the tools)
# stay with the plain build.
windowless=(-LE '^(ui|cli)$')
# Tests that run a script rather than an executable of their own have no target to build.
mapfile -t tests < <(cd "$sanitized" && ctest "${windowless[@]}" -N | sed -n 's/^ *Test *#[0-9]*: //p')
built="$(ninja -C "$sanitized" -t targets all | sed -n 's/^\([^:]*\): .*/\1/p')"
targets=()
for test in "${tests[@]}"; do
  grep -qx "$test" <<<"$built" && targets+=("$test")
done
cmake --build "$sanitized" --parallel "$(nproc)" --target "${targets[@]}"
cd "$sanitized"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
only="^($(IFS='|'; echo "${targets[*]}"))\$"
ctest -R "$only" --output-on-failure --timeout 900 -j "$(nproc)"
