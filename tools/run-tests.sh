#!/usr/bin/env bash
# Builds everything and runs all the tests: the test suite, the real-time
# tests under ThreadSanitizer and a bounded fuzzing run of the host state
# and bank parsers. Exits non-zero when any fails.
#   tools/run-tests.sh [fuzz seconds per fuzzer, default 180]
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_SLOPPINESS=time_macros
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

# GUI code needs a display; Xvfb gives every test run its own.
xvfb-run -a ctest --test-dir build -j"$jobs" --output-on-failure

bash tools/run-sanitizers.sh build-tsan
bash tools/run-fuzzers.sh "${1:-180}"
