#!/usr/bin/env bash
# Builds everything and runs all the tests. Exits non-zero when any fails.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_SLOPPINESS=time_macros
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

# GUI code needs a display; Xvfb gives every test run its own.
xvfb-run -a ctest --test-dir build -j"$jobs" --output-on-failure
