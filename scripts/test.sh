#!/usr/bin/env bash
# Builds astroclock and runs every test: the unit tests and the tests of the
# program in a real terminal, then the unit tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the fuzzers for a minute each.
# Warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Release, as scripts/run.sh builds it: g++ warns about some code only at -O3.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DASTROCLOCK_WERROR=ON -DASTROCLOCK_TESTS=ON -DASTROCLOCK_BENCH=ON
cmake --build build -j"$jobs"
# The 200-year run of the main loop (label long, when configured with
# -DASTROCLOCK_LONG_RUN=ON) is for developers: ctest --test-dir build -L long
ctest --test-dir build --output-on-failure -j"$jobs" -LE long

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DASTROCLOCK_WERROR=ON -DASTROCLOCK_SANITIZE=ON \
      -DASTROCLOCK_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L unit
# The fuzzers, each for a bounded time from its seed corpus.
bash scripts/fuzz.sh
echo "All tests passed."
