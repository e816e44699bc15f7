#!/usr/bin/env bash
# Fails when a C++ file of the tree is not clang-format clean.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
find engine game app tests bench packaging -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
