#!/usr/bin/env bash
# Sets up this machine (Debian 12), builds qiming and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
cd "$here/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --timeout 900 -j "$(nproc)"
