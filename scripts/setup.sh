#!/usr/bin/env bash
# Shared set-up step of run.sh and test.sh: installs the Debian packages the
# project needs when any is missing, then configures and builds the tree.
# Usage: scripts/setup.sh [build-dir]   (default: build)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build}"

packages=(
  build-essential cmake ninja-build pkg-config git ccache clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  qt6-webengine-dev qt6-charts-dev qt6-l10n-tools
  libgl-dev libvulkan-dev
  libcpp-httplib-dev libboost1.81-dev libopencc-dev opencc libxlsxwriter-dev nlohmann-json3-dev
  unicode-data fonts-noto-cjk
  libbenchmark-dev wrk python3 python3-openpyxl
  qt6-translations-l10n help2man librsvg2-bin desktop-file-utils appstream dpkg-dev file
  xvfb xdotool x11-utils python3-jieba libxcb1-dev libxcb-damage0-dev
  lintian debootstrap  # checks of the packages (build-package.sh, packaging/test-install.sh)
)
# The poem corpus comes through npm; use the machine's own Node.js when it has one.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install packages" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo_cmd[@]}" apt-get update -qq >/tmp/qiming-apt.log 2>&1 \
     || ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/qiming-apt.log 2>&1; then
    echo "setup: apt-get failed; the last lines of /tmp/qiming-apt.log:" >&2
    tail -n 20 /tmp/qiming-apt.log >&2
    exit 1
  fi
fi

# A new build folder uses Ninja and RelWithDebInfo; one that exists keeps the generator and
# build type it was made with (QIMING_BUILD_TYPE still sets the type).
options=(-G Ninja -DCMAKE_BUILD_TYPE="${QIMING_BUILD_TYPE:-RelWithDebInfo}")
if [ -f "$build_dir/CMakeCache.txt" ]; then
  options=()
  [ -n "${QIMING_BUILD_TYPE:-}" ] && options=(-DCMAKE_BUILD_TYPE="$QIMING_BUILD_TYPE")
fi
cmake -S "$here" -B "$build_dir" "${options[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
