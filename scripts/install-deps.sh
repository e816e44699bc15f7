#!/usr/bin/env bash
# Installs the Debian packages the build and the game need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-noto-cjk fontconfig libfontconfig-dev
  liblua5.4-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
# CI also builds with clang and runs the fuzz targets (libFuzzer comes with clang's runtime).
# A player or a developer who sticks to g++ needs neither; TOLVARIN_CLANG=1 asks for them too.
if [ "${CI:-}" = true ] || [ "${TOLVARIN_CLANG:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
