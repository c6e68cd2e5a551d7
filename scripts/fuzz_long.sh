#!/usr/bin/env bash
# A long run of the fuzzers, to grow the corpus in fuzz/corpus/:
#   scripts/fuzz_long.sh SECONDS [WORKERS [FUZZER...]]
# runs each fuzzer (all of them by default: configuration, program,
# text_format) in turn for SECONDS on WORKERS cores (at most 8 by default,
# the machine being shared), from its corpus in
# fuzz/corpus/<name>/.  What it found is then minimised into that folder:
# the inputs there stay, and only those that reach something new are added.
# It prints, per fuzzer, the executions, the executions a second per
# worker, the coverage and the corpus before and after minimising.  A
# finding stops the run of that fuzzer, is printed and makes the exit
# status 1.  Set ASTROCLOCK_FUZZ_NO_BUILD=1 when build-fuzz is up to date
# (two runs at once must not build at the same time).  CI runs the short
# scripts/fuzz.sh instead.
#
# The recorded run, 25 December 2026, on 15 cores, the configuration and
# program fuzzers side by side (14 workers in all), no finding:
#   configuration: 1200 s on 5 workers: 150,183,355 executions, 25,030 a
#     second per worker; 1137 edges, 2722 features; 14,017 inputs after the
#     run, 511 after minimising.
#   program: 1000 s on 9 workers, inputs of at most 32 bytes: 10,634,249
#     executions, 1181 a second per worker; 2008 edges, 10,506 features;
#     15,167 inputs after the run, 1618 after minimising.
#   text_format, after them: 120 s on 8 workers, 203,123,772 executions.
# Alone on a core, 30 s from the corpus: configuration 27,600 a second, the
# program 1500 (1040 with inputs of 64 bytes; 466 and 335 before its passes
# and checks were made cheaper on that day).
#
# The same evening, after the main screen's lines were written piece by
# piece, the clock texts put together directly and the phase searches
# settled closer, a run of the program fuzzer alone, 600 s on 13 workers:
# 9,947,434 executions, 1275 a second per worker, no finding; 1920 edges,
# 9852 features (the edges of the string joins and the sort that went are
# no longer counted); 123 inputs added, 1741 in all.  text_format, 60 s on
# 13 workers: 96,855,505 executions.  Side by side on two cores, 60 s, the
# program fuzzer of that morning did 1184 a second and this one 1649, the
# configuration fuzzer 21,561 at the same time (the machine was slower
# than in the morning: the same binaries' figures move by a third from
# hour to hour).  An input costs about 0.6 ms: a third the sky screen's
# day, a fifth the checks, a quarter the passes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz_long.sh SECONDS [WORKERS [FUZZER...]]}
workers=${2:-$(nproc)}
if [ -z "${2:-}" ] && [ "$workers" -gt 8 ]; then workers=8; fi
shift $(($# < 2 ? $# : 2))

if [ "${ASTROCLOCK_FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DASTROCLOCK_FUZZ=ON -DASTROCLOCK_TESTS=OFF -DASTROCLOCK_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$workers"
fi

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for fuzzer in build-fuzz/fuzz/*_fuzzer; do names+=("$(basename "$fuzzer" _fuzzer)"); done
fi

source scripts/fuzz_inputs.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for name in "${names[@]}"; do
  fuzzer=build-fuzz/fuzz/${name}_fuzzer
  seeds=fuzz/corpus/$name
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts" "$seeds"
  cp "$seeds"/. "$work/$name/corpus/" -r
  echo "== $name: ${seconds}s on $workers workers"
  # WORKERS processes of their own on one corpus, each taking up what the
  # others found (libFuzzer's -fork starts a process every few seconds,
  # which runs its share of the corpus again each time: a tenth of the rate).
  # An input that runs for 20 s has hung: that is a finding too.
  run_status=0
  (cd "$work/$name" && "$OLDPWD/$fuzzer" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
     -timeout=20 -print_final_stats=1 ${max_len[$name]:-} -artifact_prefix="$work/$name/artifacts/" \
     corpus >run.log 2>&1) || run_status=$?
  executions=$(cat "$work/$name"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
               awk '{ sum += $1 } END { print sum + 0 }')
  edges=$(cat "$work/$name"/fuzz-*.log | sed -n 's/.* cov: \([0-9]*\).*/\1/p' | sort -n | tail -n 1)
  features=$(cat "$work/$name"/fuzz-*.log | sed -n 's/.* ft: \([0-9]*\).*/\1/p' | sort -n | tail -n 1)
  if [ "$run_status" -ne 0 ] || compgen -G "$work/$name/artifacts/*" >/dev/null; then
    grep -h -A 40 -E '^\*\*\*|ERROR: ' "$work/$name"/fuzz-*.log | head -n 80
    for finding in "$work/$name/artifacts"/*; do
      [ -e "$finding" ] || continue
      echo "finding ($finding):"
      od -A x -t x1z "$finding" | head -n 20
      cp "$finding" "fuzz/$name-$(basename "$finding")"
      echo "kept as fuzz/$name-$(basename "$finding")"
    done
    status=1
  fi
  before=$(find "$work/$name/corpus" -type f | wc -l)
  mkdir -p "$work/$name/minimised"
  cp "$seeds"/. "$work/$name/minimised/" -r
  "$fuzzer" -merge=1 -timeout=20 "$work/$name/minimised" "$work/$name/corpus" >"$work/$name/merge.log" 2>&1
  find "$seeds" -mindepth 1 -delete
  cp -r "$work/$name/minimised"/. "$seeds/"
  after=$(find "$seeds" -type f | wc -l)
  echo "executions: $executions"
  echo "exec/s per worker: $(( executions / seconds / workers ))"
  echo "coverage: ${edges:-?} edges, ${features:-?} features (the best worker)"
  echo "corpus: $before inputs after the run, $after after minimising into $seeds"
  grep -E '^MERGE-OUTER: [0-9]+ new files' "$work/$name/merge.log" || true
done
exit $status
