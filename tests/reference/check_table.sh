#!/usr/bin/env bash
# Runs a reference generator again and compares its output with the table
# committed in the source tree, so that the table the unit tests read is the
# reference's own output and nothing edited by hand:
#   bash tests/reference/check_table.sh tests/reference/NAME.py src/astronomy/NAME_reference.inc
# Exit status 77 (skipped) when python3-ephem is missing; scripts/install-deps.sh installs it.
set -euo pipefail
generator=$1
table=$2
python=/usr/bin/python3
[ -x "$python" ] || python=python3

if ! "$python" -c 'import ephem' 2>/dev/null; then
  echo "python3-ephem is missing (scripts/install-deps.sh installs it): $generator not checked" >&2
  exit 77
fi

fresh=$(mktemp --tmpdir reference.XXXXXX)
trap 'rm -f "$fresh"' EXIT
"$python" "$generator" "$fresh"
if ! diff -u "$table" "$fresh"; then
  echo "$table is not what $generator writes now; regenerate it:" >&2
  echo "  $python $generator $table" >&2
  exit 1
fi
