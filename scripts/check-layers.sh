#!/usr/bin/env bash
# Fails when a file includes a folder of a higher layer than its own, or engine/ includes game/.
# Usage: check-layers.sh [ROOT]   (ROOT holds engine/ and game/; default: the checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The layers of game/, lowest first; folders on one line are peers and may include each other.
layer_of() {
  case "$1" in
    base) echo 0 ;;
    characters | items | skills) echo 1 ;;
    world | battle | dialogue | activities) echo 2 ;;
    session) echo 3 ;;
    content) echo 4 ;;
    ui) echo 5 ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r -d '' file; do
  own="${file#game/}"
  own="${own%%/*}"
  own_layer="$(layer_of "$own")"
  if [ -z "$own_layer" ]; then
    echo "$file: folder game/$own has no layer (add it to scripts/check-layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r line; do
    num="${line%%:*}"
    target="${line#*\"game/}"
    target="${target%%/*}"
    target_layer="$(layer_of "$target")"
    if [ -z "$target_layer" ]; then
      echo "$file:$num: includes game/$target, which has no layer"
      status=1
    elif [ "$target_layer" -gt "$own_layer" ]; then
      echo "$file:$num: game/$own (layer $own_layer) includes game/$target (layer $target_layer)"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' "$file" || true)
done < <(find game -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if [ -d engine ]; then
  while IFS= read -r hit; do
    echo "$hit: engine/ includes game/"
    status=1
  done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' engine | cut -d: -f1,2 || true)
fi
exit $status
