#!/usr/bin/env bash
# Sets up this machine (Debian 12), builds qiming and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
# The poem database of the built-in query service, built once from the chinese-poetry corpus.
[ -f "$here/build/bin/data/poems.db" ] || "$here/scripts/build-poems.sh" "$here/build"
exec "$here/build/bin/qiming" "$@"
