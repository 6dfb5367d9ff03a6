#!/usr/bin/env bash
# Builds the Debian packages from the build tree (CPack over the tree's install step), with
# a poem database the tree's importer makes from the test corpus: a package build without
# poems must stop and say so; with them, qiming and qiming-poems must be lintian clean. It
# then unpacks them into a temporary root and runs the installed programs there with a
# fresh home: qiming-cli must score 王子轩 from the installed data and list the poets of the
# installed poems, say how to get the poems once they are gone, and qiming must start
# offscreen, seed the user's data folder and keep running.
# Usage: package_deb_test.sh BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI LINTIAN CORPUS
set -euo pipefail
build_dir="$1"
desktop_file_validate="$2"
appstreamcli="$3"
lintian="$4"
corpus="$5"
app_id=io.github.qiming_names.qiming

work="$(mktemp -d)"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== cpack without a poem database"
mkdir -p "$work/no-poems"
if QIMING_POEMS_DIR="$work/no-poems" cpack --config "$build_dir/CPackConfig.cmake" -B "$work/none" \
    >"$work/cpack.log" 2>&1; then
  fail "cpack made packages without a poem database"
fi
grep -q "qiming-poems: the poem database poems.db is missing" "$work/cpack.log" \
  || { cat "$work/cpack.log"; fail "cpack without poems did not say why it stopped"; }
ls "$work"/none/*.deb >/dev/null 2>&1 && fail "cpack left packages behind"

echo "== cpack with the test corpus's poem database"
mkdir -p "$work/poems"
"$build_dir/bin/qiming-import-poems" --corpus "$corpus" --out "$work/poems/poems.db" >"$work/import.log" 2>&1 \
  || { cat "$work/import.log"; fail "qiming-import-poems"; }
QIMING_POEMS_DIR="$work/poems" cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/qiming_*.deb)
poems_debs=("$work"/out/qiming-poems_*_all.deb)
[ -f "${debs[0]}" ] || fail "no package qiming in $work/out"
[ -f "${poems_debs[0]}" ] || fail "no package qiming-poems (architecture all) in $work/out"
deb="${debs[0]}"
poems_deb="${poems_debs[0]}"
echo "packages: $(basename "$deb") $(basename "$poems_deb")"

echo "== control"
dpkg-deb -f "$deb" Package | grep -qx qiming || fail "package name"
dpkg-deb -f "$poems_deb" Package | grep -qx qiming-poems || fail "poem package name"
depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in libqt6widgets6 libqt6webenginewidgets6 libqt6sql6-sqlite qt6-translations-l10n fonts-noto-cjk; do
  echo "$depends" | grep -q "$dependency" || fail "Depends lacks $dependency: $depends"
done
dpkg-deb -f "$deb" Recommends | grep -q "^qiming-poems (= " || fail "qiming does not recommend qiming-poems"
dpkg-deb -f "$deb" Description | grep -q '^ \.$' || fail "the description has no paragraphs"
dpkg-deb -f "$deb" Description | grep -q ';' && fail "the description holds a list separator"
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm|triggers')" ] \
  || fail "the package has maintainer scripts or triggers"
dpkg-deb -c "$poems_deb" | grep -q ' ./usr/share/qiming/poems.db$' || fail "qiming-poems lacks poems.db"
dpkg-deb -c "$deb" | grep -q 'poems.db' && fail "qiming carries the poem database"

echo "== lintian"
"$lintian" --fail-on error,warning "$deb" "$poems_deb" || fail "lintian"

echo "== files"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$poems_deb" "$work/root"
usr="$work/root/usr"
# The browser boxes' plugin sits where the programs look for it: ../lib/ARCH/qiming from bin/.
plugins=("$usr"/lib/*/qiming/libqiming_webview.so)
[ -s "${plugins[0]}" ] || fail "missing lib/ARCH/qiming/libqiming_webview.so"
for file in bin/qiming bin/qiming-cli bin/qiming-queryd bin/qiming-import-poems bin/qiming-screenshots \
    share/qiming/data.db share/qiming/poems.db share/doc/qiming/copyright share/doc/qiming/changelog.gz \
    share/doc/qiming-poems/copyright share/doc/qiming-poems/changelog.gz \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/icons/hicolor/16x16/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png \
    share/man/man1/qiming.1.gz share/man/man1/qiming-cli.1.gz share/man/man1/qiming-queryd.1.gz \
    share/man/man1/qiming-import-poems.1.gz share/man/man1/qiming-screenshots.1.gz; do
  [ -s "$usr/$file" ] || fail "missing $file"
done
[ -w "$usr/share/qiming/data.db" ] && [ "$(id -u)" -ne 0 ] && fail "data.db is writable"
"$desktop_file_validate" "$usr/share/applications/$app_id.desktop" || fail "desktop entry"
"$appstreamcli" validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
zcat "$usr/share/man/man1/qiming-cli.1.gz" >"$work/qiming-cli.1"
grep -q '^\.TH "\?QIMING-CLI' "$work/qiming-cli.1" || fail "man page of qiming-cli"
grep -q 'qiming-cli help COMMAND' "$work/qiming-cli.1" || fail "the man page of qiming-cli lacks its help text"
# A section of its own for every command the help lists.
for command in $("$usr/bin/qiming-cli" --help | sed -n '/^Commands/,$s/^  \([a-z][a-z-]*\).*/\1/p' | sort -u); do
  grep -q "^\.SS \"\?$command\"\?$" "$work/qiming-cli.1" || fail "the man page of qiming-cli has no section $command"
done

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
# The built-in poem service reads the installed poems.db: no copy in the user's folder.
"$usr/bin/qiming-cli" query poets 6 >"$work/poets.txt" || fail "qiming-cli query poets 6"
grep -q '"name":"李白"' "$work/poets.txt" || fail "the installed poem database does not list 李白"
[ ! -e "$user_data/poems.db" ] || fail "poems.db was copied into $user_data"
# Without the poem package the user is told what to install.
mv "$usr/share/qiming/poems.db" "$work/poems.db.away"
"$usr/bin/qiming-cli" query poets 6 >/dev/null 2>"$work/error.txt" && fail "query poets worked without poems.db"
grep -q "install the qiming-poems package" "$work/error.txt" || { cat "$work/error.txt"; fail "no word of qiming-poems"; }
mv "$work/poems.db.away" "$usr/share/qiming/poems.db"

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
