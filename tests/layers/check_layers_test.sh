#!/usr/bin/env bash
# The layer check on a small tree of its own: it passes the tree as it is and
# fails, naming the fault, on each of a table of faults planted in a copy.
#   bash tests/layers/check_layers_test.sh
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# low below high; fakes for tests only; one program.
make_tree() {
  local tree=$1
  mkdir -p "$tree/src/low" "$tree/src/high" "$tree/src/fakes" "$tree/bench"
  cat >"$tree/layers.txt" <<'TABLE'
# place: folders
low:
fakes: low
programs only: fakes
high: low
src/main.cpp: high low
unit tests: fakes
bench/: fakes high
TABLE
  printf '#pragma once\n#include <string>\n' >"$tree/src/low/low.h"
  printf '#include "low/low.h"\n' >"$tree/src/low/low.cpp"
  printf '#pragma once\n#include "low/low.h"\n' >"$tree/src/fakes/fake.h"
  printf '#pragma once\n#include "low/low.h"\n' >"$tree/src/high/high.h"
  printf '#include "fakes/fake.h"\n#include "high/high.h"\n#include "low/low.h"\n' >"$tree/src/high/high_test.cpp"
  printf '#include "high/high.h"\n#include "low/low.h"\n' >"$tree/src/main.cpp"
  printf '#include "fakes/fake.h"\n#include "high/high.h"\n' >"$tree/bench/high_bench.cpp"
}

failures=0
make_tree "$work/clean"
if ! output=$(bash "$check" "$work/clean" 2>&1); then
  echo "FAIL: the clean tree was refused: $output"
  failures=$((failures + 1))
fi

# A fault planted by a command run in the tree, and what the check must say.
faults=(
  'printf "#include \"high/high.h\"\n" >>src/low/low.cpp'
  'src/low/low.cpp (low) includes a header of high/, a folder above it: the arrow runs back up'

  'printf "#include \"high/high.h\"\n" >>src/low/low.h'
  'src/low/low.h (low) includes a header of high/, a folder above it'

  'printf "#include \"fakes/fake.h\"\n" >>src/high/high.h'
  'src/high/high.h (high) includes a header of fakes/, which its row of layers.txt does not name'

  'printf "#include \"gone/gone.h\"\n" >>src/high/high.h'
  'src/high/high.h includes a header of gone/, which is no folder of layers.txt'

  'mkdir src/extra && printf "#include \"low/low.h\"\n" >src/extra/extra.cpp'
  'src/extra/ has no row in layers.txt'

  'sed -i "s/^low:\$/low: high/" layers.txt'
  'layers.txt: low names high, which is not above it: the arrow would run back up'

  'sed -i "s/^high: low\$/high: low fakes/" layers.txt'
  'layers.txt: high names fakes, which only the programs may use'

  'printf "extra: low\n" >>layers.txt'
  'layers.txt names extra, which is not a folder under src/'

  'sed -i "/low\\/low.h/d" src/high/high.h'
  'layers.txt: high names low, but none of its sources includes a header of it'

  'sed -i "s/^src\\/main.cpp: high low\$/src\\/main.cpp: high/" layers.txt'
  'src/main.cpp (src/main.cpp) includes a header of low/, which its row of layers.txt does not name'

  'mkdir -p tools && printf "#include \"low/low.h\"\n" >tools/tool.cpp && mv tools tests'
  'tests/tool.cpp includes low but answers to no row of layers.txt'
)
for ((i = 0; i < ${#faults[@]}; i += 2)); do
  plant=${faults[i]}
  expected=${faults[i + 1]}
  tree="$work/fault$i"
  make_tree "$tree"
  (cd "$tree" && eval "$plant")
  if output=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: passed after: $plant"
    failures=$((failures + 1))
  elif [[ "$output" != *"$expected"* ]]; then
    echo "FAIL: after: $plant"
    echo "  expected: $expected"
    echo "  got:      $output"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures of the layer check's cases failed" >&2
  exit 1
fi
echo "the layer check passes its tree and names each of $((${#faults[@]} / 2)) faults"
