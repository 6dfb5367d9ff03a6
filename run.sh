#!/usr/bin/env bash
# Sets up this machine (Debian 12), builds qiming and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
bin="$here/build/bin"
if [ -x "$bin/qiming" ]; then
  exec "$bin/qiming" "$@"
fi
# Until the window program exists, show what the numerology core says of a sample name.
"$bin/qiming-cli" score 王子轩 李娜 欧阳明月
