#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). TOLVARIN_SANITIZE=1 adds ASan and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${TOLVARIN_SANITIZE:-0}"
build_type="${BUILD_TYPE:-RelWithDebInfo}"
if [ "$sanitize" = 1 ]; then san=ON; else san=OFF; fi
# TOLVARIN_TESTS=0 leaves the tests and benchmarks out (the play command does not need them).
if [ "${TOLVARIN_TESTS:-1}" = 0 ]; then extras=OFF; else extras=ON; fi
# TOLVARIN_BENCH=0 leaves only the benchmarks out (a sanitizer build has no use for them).
bench="$extras"
if [ "${TOLVARIN_BENCH:-1}" = 0 ]; then bench=OFF; fi
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DTOLVARIN_SANITIZE="$san" \
  -DTOLVARIN_TESTS="$extras" -DTOLVARIN_BENCH="$bench" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
