#!/usr/bin/env bash
# Builds the Debian packages of qiming in the build folder: qiming_VERSION_ARCH.deb (the
# programs) and qiming-poems_VERSION_all.deb (the poem database). It sets up and builds the
# tree, imports the chinese-poetry corpus with the tree's own qiming-import-poems into the
# build folder's package-poems/, runs CPack and, when lintian is there, checks the packages
# with it.
# The poem database is made here, at package time, so that the installed program works
# offline from its first start and the user's machine needs neither npm nor the corpus.
# Usage: scripts/build-package.sh [BUILD_DIR]   (default: build; any build folder of this tree)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(realpath -m "${1:-$here/build}")"
"$here/scripts/setup.sh" "$build_dir"
"$here/scripts/build-poems.sh" --force "$build_dir" "$build_dir/package-poems"
rm -f "$build_dir"/qiming_*.deb "$build_dir"/qiming-poems_*.deb
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir"
rm -rf "$build_dir/_CPack_Packages"
packages=("$build_dir"/qiming_*.deb "$build_dir"/qiming-poems_*.deb)
if command -v lintian >/dev/null; then
  echo "build-package: lintian ${packages[*]##*/}"
  lintian --fail-on error,warning "${packages[@]}"
else
  echo "build-package: lintian is not installed (scripts/setup.sh installs it); packages not checked"
fi
echo "build-package: ${packages[*]}"
