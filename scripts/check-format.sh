#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says (Debian 12's
# clang-format 14). Generated tables are left as their generators write them.
# Usage: scripts/check-format.sh          list the files that differ, exit 1 if any
#        scripts/check-format.sh --fix    rewrite them in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

formatter="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$formatter" ] || { echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2; exit 1; }

mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.cpp.in' | grep -v '/generated/')
# A template (.cpp.in) is formatted as the C++ file it becomes.
fix="${1:-}"
formatted() { "$formatter" --assume-filename="${1%.in}" <"$1"; }
differ=()
for file in "${files[@]}"; do
  formatted "$file" | cmp -s - "$file" && continue
  if [ "$fix" = "--fix" ]; then
    formatted "$file" >"$file.formatted" && mv "$file.formatted" "$file"
  else
    differ+=("$file")
  fi
done
if ((${#differ[@]})); then
  printf 'check-format: not formatted: %s\n' "${differ[@]}" >&2
  echo "check-format: run scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
