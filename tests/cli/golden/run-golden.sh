#!/usr/bin/env bash
# Runs the invocations of cases.txt with a qiming-cli build and compares what each case
# writes with expected/NAME.txt; lists the cases that differ (with a diff) and fails then.
#
#   run-golden.sh PATH/TO/qiming-cli            compare
#   run-golden.sh PATH/TO/qiming-cli --update   write the expected files anew
#
# Every case gets a fresh data folder. The program runs as a copy in a folder of its own,
# so that no data installed beside the build (a poems.db in build/share/qiming) changes
# what it finds.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cli=${1:?usage: run-golden.sh QIMING_CLI [--update]}
update=false
[[ ${2:-} == --update ]] && update=true

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/actual"
cp "$cli" "$work/bin/qiming-cli"
export LC_ALL=C.UTF-8 TZ=Asia/Shanghai QT_QPA_PLATFORM=offscreen

# Runs one invocation of a case on the case's data folder and appends its output.
run_case_line() {
    local name=$1
    shift
    local folder="$work/data/$name" out="$work/actual/$name.txt" status=0
    mkdir -p "$folder"
    {
        printf '$ qiming-cli'
        printf ' %q' "$@"
        printf '\n'
    } >>"$out"
    "$work/bin/qiming-cli" --data-dir "$folder" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    cat "$work/stdout" >>"$out"
    if [[ -s $work/stderr ]]; then
        echo '--- stderr' >>"$out"
        sed "s|$folder|DATA|g" "$work/stderr" >>"$out"
    fi
    echo "--- exit $status" >>"$out"
}

while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    eval "set -- $line"
    run_case_line "$@"
done <"$here/cases.txt"

if $update; then
    rm -f "$here"/expected/*.txt
    cp "$work"/actual/*.txt "$here/expected/"
    echo "run-golden: wrote $(ls "$work/actual" | wc -l) expected files"
    exit 0
fi

failed=0
for actual in "$work"/actual/*.txt; do
    expected="$here/expected/$(basename "$actual")"
    if ! diff -u --label "expected/$(basename "$actual")" --label actual "$expected" "$actual"; then
        failed=$((failed + 1))
    fi
done
for expected in "$here"/expected/*.txt; do
    if [[ ! -e $work/actual/$(basename "$expected") ]]; then
        echo "run-golden: expected/$(basename "$expected") has no case in cases.txt"
        failed=$((failed + 1))
    fi
done
if ((failed > 0)); then
    echo "run-golden: $failed case(s) differ; if the change is meant, rerun with --update and say why in the commit"
    exit 1
fi
echo "run-golden: every case as expected"
