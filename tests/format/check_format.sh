#!/usr/bin/env bash
# Fails when a C++ source of the project is not as clang-format (the
# project's .clang-format) writes it; prints the files and how to mend them.
#   bash tests/format/check_format.sh [SOURCE_DIR]
set -euo pipefail
top=${1:-$(dirname "$0")/../..}
cd "$top"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t sources < <(find src bench fuzz tests packaging -name '*.cpp' -o -name '*.h' | sort)
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
  mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
  [ ${#unformatted[@]} -gt 0 ] || { printf '%s\n' "$report" >&2; exit 1; }
  echo "Not formatted as .clang-format asks (${#unformatted[@]} of ${#sources[@]} files):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Mend with: clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "${#sources[@]} sources formatted"
