#!/usr/bin/env bash
# Installs what is missing, builds and starts the game on the shipped content. When the build
# of scripts/test.sh is there, the game is built in it, so playing after testing compiles
# only what changed; otherwise a smaller build without the tests goes to build-play.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
if [ -n "${BUILD_DIR:-}" ]; then
  build_dir="$BUILD_DIR"
elif [ -f "$root/build/CMakeCache.txt" ]; then
  build_dir="$root/build"
else
  build_dir="$root/build-play"
fi
if [ -f "$build_dir/CMakeCache.txt" ]; then
  # Built as it was configured: the tests' build keeps its tests.
  cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}" --target tolvarin
else
  BUILD_DIR="$build_dir" TOLVARIN_TESTS=0 TARGET=tolvarin bash "$root/scripts/build.sh"
fi
# PLAY_BUILD_ONLY=1 stops here and names the build (CI checks that nothing was compiled again).
if [ "${PLAY_BUILD_ONLY:-0}" = 1 ]; then
  echo "built in $build_dir"
  exit 0
fi
exec "$build_dir/app/tolvarin" "$@"
