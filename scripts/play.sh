#!/usr/bin/env bash
# Installs what is missing, builds and starts the game on the shipped content.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build_dir="${BUILD_DIR:-$root/build-play}"
BUILD_DIR="$build_dir" TOLVARIN_TESTS=0 bash "$root/scripts/build.sh"
exec "$build_dir/app/tolvarin" "$@"
