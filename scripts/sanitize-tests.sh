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
mapfile -t targets < <(cd "$sanitized" && ctest "${windowless[@]}" -N | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build "$sanitized" --parallel "$(nproc)" --target "${targets[@]}"
cd "$sanitized"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
ctest "${windowless[@]}" --output-on-failure --timeout 900 -j "$(nproc)"
