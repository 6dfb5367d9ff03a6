#!/usr/bin/env bash
# Builds the Debian package from the build tree (CPack over the tree's install step),
# unpacks it into a temporary root and runs the installed programs there with a fresh
# home: qiming-cli must score 王子轩 from the installed data, and qiming must start
# offscreen, seed the user's data folder and keep running.
# Usage: package_deb_test.sh BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
build_dir="$1"
desktop_file_validate="$2"
appstreamcli="$3"

work="$(mktemp -d)"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== cpack"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/qiming_*.deb)
[ -f "${debs[0]}" ] || fail "no package in $work/out"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

echo "== control"
control="$(dpkg-deb -f "$deb")"
echo "$control" | grep -q '^Package: qiming$' || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in libqt6widgets6 libqt6webenginewidgets6 libqt6sql6-sqlite qt6-translations-l10n fonts-noto-cjk; do
  echo "$depends" | grep -q "$dependency" || fail "Depends lacks $dependency: $depends"
done

echo "== files"
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
# The browser boxes' plugin sits where the programs look for it: ../lib/qiming from bin/.
for file in bin/qiming bin/qiming-cli bin/qiming-queryd bin/qiming-import-poems bin/qiming-screenshots \
    lib/qiming/libqiming_webview.so share/qiming/data.db \
    share/applications/org.example.qiming.desktop share/metainfo/org.example.qiming.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.example.qiming.svg \
    share/icons/hicolor/16x16/apps/org.example.qiming.png share/icons/hicolor/256x256/apps/org.example.qiming.png \
    share/man/man1/qiming.1.gz share/man/man1/qiming-cli.1.gz share/man/man1/qiming-queryd.1.gz \
    share/man/man1/qiming-import-poems.1.gz share/man/man1/qiming-screenshots.1.gz; do
  [ -s "$usr/$file" ] || fail "missing $file"
done
[ -w "$usr/share/qiming/data.db" ] && [ "$(id -u)" -ne 0 ] && fail "data.db is writable"
"$desktop_file_validate" "$usr/share/applications/org.example.qiming.desktop" || fail "desktop entry"
"$appstreamcli" validate --no-net "$usr/share/metainfo/org.example.qiming.metainfo.xml" || fail "metainfo"
zcat "$usr/share/man/man1/qiming-cli.1.gz" >"$work/qiming-cli.1"
grep -q '^\.TH "\?QIMING-CLI' "$work/qiming-cli.1" || fail "man page of qiming-cli"
grep -q 'qiming-cli help COMMAND' "$work/qiming-cli.1" || fail "the man page of qiming-cli lacks its help text"

# A fresh user: nothing of the build tree or of the developer's own data folder is seen.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
user_data="$XDG_DATA_HOME/qiming"

echo "== qiming-cli"
"$usr/bin/qiming-cli" --version | grep -q '^qiming-cli [0-9]' || fail "qiming-cli --version"
score="$("$usr/bin/qiming-cli" score 王子轩)"
echo "$score"
echo "$score" | grep -q '"score":70' || fail "王子轩 does not score 70"
echo "$score" | grep -q '"verdict":"凶"' || fail "王子轩 lacks its verdict 凶"
[ -f "$user_data/data.db" ] || fail "qiming-cli did not seed $user_data"
if [ -f "$usr/share/qiming/poems.db" ]; then
  # The built-in poem service reads the installed poems.db: no copy in the user's folder.
  "$usr/bin/qiming-cli" query poets 6 >"$work/poets.txt" || fail "qiming-cli query poets 6"
  [ -s "$work/poets.txt" ] || fail "the installed poem database lists no poets"
  [ ! -e "$user_data/poems.db" ] || fail "poems.db was copied into $user_data"
else
  echo "(this build has no share/qiming/poems.db: scripts/build-package.sh builds it)"
fi

echo "== qiming"
rm -rf "$user_data"
"$usr/bin/qiming" --version | grep -q '^qiming [0-9]' || fail "qiming --version"
QTWEBENGINE_DISABLE_SANDBOX=1 "$usr/bin/qiming" >"$work/qiming.log" 2>&1 &
program_pid=$!
for _ in $(seq 1 60); do
  [ -f "$user_data/data.db" ] && [ -f "$user_data/setsoft.ini" ] && [ -f "$user_data/deploy.ini" ] && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/qiming.log"; fail "qiming ended at start-up"; }
  sleep 0.5
done
[ -f "$user_data/deploy.ini" ] || { cat "$work/qiming.log"; fail "qiming did not seed $user_data"; }
sleep 3
kill -0 "$program_pid" 2>/dev/null || { cat "$work/qiming.log"; fail "qiming did not keep running"; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
# The seeded database is the installed one: the three-talents verdicts are there.
"$usr/bin/qiming-cli" --data-dir "$user_data" score 王子轩 | grep -q '"verdict":"凶"' \
  || fail "the seeded data.db lacks the verdicts"
echo "package_deb_test: ok"
