#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). TOLVARIN_SANITIZE=1 adds ASan and UBSan.
# Warnings are errors here (TOLVARIN_WERROR=0 turns that off); JOBS caps the parallel compiles
# (default: one per core); TARGET builds one target instead of all.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize="${TOLVARIN_SANITIZE:-0}"
build_type="${BUILD_TYPE:-RelWithDebInfo}"
if [ "$sanitize" = 1 ]; then san=ON; else san=OFF; fi
if [ "${TOLVARIN_WERROR:-1}" = 0 ]; then werror=OFF; else werror=ON; fi
# TOLVARIN_TESTS=0 leaves the tests and benchmarks out (the play command does not need them).
if [ "${TOLVARIN_TESTS:-1}" = 0 ]; then extras=OFF; else extras=ON; fi
# TOLVARIN_BENCH=0 leaves only the benchmarks out (a sanitizer build has no use for them).
bench="$extras"
if [ "${TOLVARIN_BENCH:-1}" = 0 ]; then bench=OFF; fi
# TOLVARIN_FUZZ=1 adds the fuzz targets; they need a compiler with libFuzzer (clang).
if [ "${TOLVARIN_FUZZ:-0}" = 1 ]; then fuzz=ON; else fuzz=OFF; fi
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DTOLVARIN_SANITIZE="$san" \
  -DTOLVARIN_WERROR="$werror" -DTOLVARIN_TESTS="$extras" -DTOLVARIN_BENCH="$bench" \
  -DTOLVARIN_FUZZ="$fuzz" >/dev/null
target=()
if [ -n "${TARGET:-}" ]; then target=(--target "$TARGET"); fi
cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}" "${target[@]}"
