#!/usr/bin/env bash
# The layer check must catch an include that goes up: a tiny tree with one planted.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/game/base" "$tree/game/ui" "$tree/engine/app"
echo '#include "game/base/Helper.h"' >"$tree/game/ui/Window.cpp"
echo '#pragma once' >"$tree/game/base/Helper.h"
bash "$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }
echo '#include "game/ui/Window.h"' >>"$tree/game/base/Helper.h"
if out="$(bash "$check" "$tree")"; then
  echo "an upward include from game/base to game/ui passed"
  exit 1
fi
grep -q "game/base/Helper.h:2: game/base (layer 0) includes game/ui (layer 5)" <<<"$out" || {
  echo "unexpected report: $out"
  exit 1
}
echo '#include "game/base/Helper.h"' >"$tree/engine/app/Leak.h"
: >"$tree/game/base/Helper.h"
if bash "$check" "$tree" >/dev/null; then
  echo "engine/ including game/ passed"
  exit 1
fi
echo "ok"
