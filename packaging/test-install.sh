#!/usr/bin/env bash
# Proves the Debian packages on a clean Debian 12: makes a minimal bookworm root with
# debootstrap from Debian's own archive, installs the .deb files there with apt-get (which
# brings their dependencies from Debian), runs, as a fresh user, qiming-cli score 王子轩,
# qiming-cli query poets 6 and qiming --version, shows what the same user is told once the
# poem package is removed, and removes the root.
# Usage: packaging/test-install.sh [DEB...]   (default: build/qiming_*.deb and
#        build/qiming-poems_*.deb, as scripts/build-package.sh makes them)
# Needs root, debootstrap and Debian's archive (QIMING_DEBIAN_MIRROR, default
# http://deb.debian.org/debian); it takes a few minutes, and CI does not run it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mirror="${QIMING_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
security="${QIMING_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"

fail() { echo "test-install: FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null \
  || fail "debootstrap is missing: apt-get install debootstrap (scripts/setup.sh installs it)"
if (($#)); then
  debs=("$@")
else
  debs=("$here"/build/qiming_*.deb "$here"/build/qiming-poems_*.deb)
fi
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || fail "no package $deb: make them with scripts/build-package.sh"
done

root="$(mktemp -d /tmp/qiming-clean-root.XXXXXX)"
chmod 755 "$root"  # a system's root: apt's own user reads its lists there
cleanup() {
  for mount in "$root/proc" "$root/dev/pts" "$root/dev"; do
    mountpoint -q "$mount" && umount -l "$mount"
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
# As the user "parent", with a home of their own and the window system offscreen.
as_parent() {
  chroot --userspec=parent:parent "$root" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME=/home/parent \
    XDG_RUNTIME_DIR=/tmp/parent-runtime QT_QPA_PLATFORM=offscreen "$@"
}
step() { echo; echo "== $*"; }

step "debootstrap bookworm (minbase) from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
  || { tail -n 30 "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; fail "debootstrap"; }
rm -f "$root.debootstrap.log"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
echo "packages in the clean root: $(in_root dpkg-query -W | wc -l)"

step "apt-get install ${debs[*]##*/}"
mkdir -p "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
in_root apt-get update -qq
local_debs=()
for deb in "${debs[@]}"; do local_debs+=("/tmp/debs/${deb##*/}"); done
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${local_debs[@]}" >"$root/tmp/apt.log" 2>&1 \
  || { tail -n 40 "$root/tmp/apt.log"; fail "apt-get install"; }
grep -E '^(Setting up|Unpacking) qiming' "$root/tmp/apt.log"
echo "$(grep -c '^Setting up' "$root/tmp/apt.log") packages set up; installed:"
in_root dpkg-query -W -f '  ${Package} ${Version} ${Architecture}\n' qiming qiming-poems

in_root useradd --create-home --shell /bin/bash parent
mkdir -p "$root/tmp/parent-runtime" && in_root chown parent:parent /tmp/parent-runtime
chmod 700 "$root/tmp/parent-runtime"

step "qiming-cli score 王子轩"
score="$(as_parent qiming-cli score 王子轩)" || fail "qiming-cli score"
echo "$score"
echo "$score" | grep -q '"score":70' || fail "王子轩 does not score 70"

step "qiming-cli query poets 6"
as_parent qiming-cli query poets 6 >"$root/tmp/poets.txt" || fail "qiming-cli query poets 6"
echo "$(wc -l <"$root/tmp/poets.txt") poets of the Tang; the first ones:"
head -n 5 "$root/tmp/poets.txt"
grep -q '"name":"李白"' "$root/tmp/poets.txt" || fail "李白 is not among the poets of the Tang"

step "qiming --version"
version="$(as_parent qiming --version)" || fail "qiming --version"
echo "$version"
[[ "$version" == "qiming "[0-9]* ]] || fail "qiming --version printed: $version"

step "without qiming-poems: apt-get remove qiming-poems; qiming-cli query poets 6"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q qiming-poems >/dev/null
if as_parent qiming-cli query poets 6 >"$root/tmp/poets.txt" 2>"$root/tmp/error.txt"; then
  fail "qiming-cli query poets 6 succeeded without the poem database"
fi
cat "$root/tmp/error.txt"
grep -q "install the qiming-poems package" "$root/tmp/error.txt" || fail "the message does not name qiming-poems"

step "removing the root"
echo "test-install: ok"
