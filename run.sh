#!/usr/bin/env bash
# Sets up this machine (Debian 12), builds qiming and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
# The poem database of the built-in query service, built once from the chinese-poetry corpus,
# and again when it predates the classical-source index (the one it has serves if that fails).
if [ -f "$here/build/bin/data/poems.db" ]; then
  "$here/scripts/build-poems.sh" "$here/build" || echo "run: kept the poem database as it was" >&2
else
  "$here/scripts/build-poems.sh" "$here/build"
fi
exec "$here/build/bin/qiming" "$@"
