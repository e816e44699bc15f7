#!/usr/bin/env bash
# Installs what is missing, builds and starts the game on the shipped content.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
TOLVARIN_TESTS=0 bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/app/tolvarin" "$@"
