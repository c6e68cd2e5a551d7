#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (ASTROCLOCK_FUZZ_SECONDS, 60 by default) from its seed corpus in fuzz/corpus/.
# The corpus in the repository is only read: new inputs go to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ASTROCLOCK_FUZZ_SECONDS:-60}
jobs=$(nproc)
# At most 8 compilers at once on a shared machine.
if [ "$jobs" -gt 8 ]; then jobs=8; fi

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DASTROCLOCK_FUZZ=ON -DASTROCLOCK_TESTS=OFF -DASTROCLOCK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"

source scripts/fuzz_inputs.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  mkdir -p "$work/$name" "$work/$name-artifacts"
  echo "== fuzzing $name for ${seconds}s"
  # An input that runs for 20 s has hung: that is a finding too.
  if ! "$fuzzer" -max_total_time="$seconds" -seed=1 -timeout=20 -print_final_stats=1 ${max_len[$name]:-} \
       -artifact_prefix="$work/$name-artifacts/" "$work/$name" "fuzz/corpus/$name" \
       >"$work/$name.log" 2>&1; then
    tail -n 40 "$work/$name.log"
    for crash in "$work/$name-artifacts"/*; do
      [ -e "$crash" ] && echo "failing input ($crash):" && od -A x -t x1z "$crash" | head -n 20
    done
    status=1
  else
    grep -E '^(stat::number_of_executed_runs|stat::new_units_added)|cov:' "$work/$name.log" | tail -n 3
  fi
done
exit $status
