#!/usr/bin/env bash
# Builds the fuzzers with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for the given number of seconds
# (default 180) on a copy of its seed corpus, with several workers sharing
# the corpus. Exits non-zero on a crash.
#
#   tools/run-fuzzers.sh [seconds]     (build folder: $VORL_FUZZ_BUILD or build-fuzz;
#                                        workers: $VORL_FUZZ_WORKERS or half the cores, 2 to 8)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-180}"
build="${VORL_FUZZ_BUILD:-build-fuzz}"
jobs="$(nproc)"
workers="${VORL_FUZZ_WORKERS:-$(( jobs / 2 < 2 ? 2 : (jobs / 2 > 8 ? 8 : jobs / 2) ))}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVORL_BUILD_TESTS=OFF -DVORL_BUILD_FUZZERS=ON
cmake --build "$build" -j"$jobs" --target stateFuzzer bankFuzzer

# JUCE keeps some objects until the process ends; leak reports would only
# show those.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for fuzzer in stateFuzzer bankFuzzer; do
    corpus="$(mktemp -d)"
    artifacts="$build/fuzz/artifacts/$fuzzer/"
    mkdir -p "$artifacts"
    cp tests/fuzz/seeds/"$fuzzer"/* "$corpus"/

    echo "== $fuzzer for ${seconds}s with $workers workers"
    if ! "$build/fuzz/$fuzzer" -fork="$workers" -ignore_timeouts=0 -ignore_ooms=0 -max_total_time="$seconds" -max_len=65536 -timeout=20 \
            -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus"; then
        echo "== $fuzzer failed; the input is in $artifacts"
        status=1
    fi
    rm -rf "$corpus"
done

exit "$status"
