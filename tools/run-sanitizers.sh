#!/usr/bin/env bash
# Builds the real-time tests with ThreadSanitizer (clang) and runs them.
# Exits non-zero on a data race or a failing test.
# Usage: tools/run-sanitizers.sh [build folder, relative to the repository]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-tsan}"
flags="-fsanitize=thread"
export CCACHE_SLOPPINESS=time_macros

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags"
cmake --build "$build" --target vorl_realtime_tests -j"$(nproc)"

# The first race ends the run with a report and a non-zero exit.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
xvfb-run -a "$build/vorl_realtime_tests"
