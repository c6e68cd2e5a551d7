#!/usr/bin/env bash
# Builds astroclock and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run-only
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DASTROCLOCK_TESTS=OFF -DASTROCLOCK_BENCH=OFF >/dev/null
cmake --build build --target astroclock -j"$(nproc)"
exec build/astroclock
