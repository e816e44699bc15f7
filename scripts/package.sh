#!/usr/bin/env bash
# Builds the .deb from the build in BUILD_DIR (default: build), unpacks it into a temporary root
# and runs the installed programs there, from another folder and with no option or variable
# saying where the content is: they must find the installed content beside themselves.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
rm -f "$build_dir"/tolvarin_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb="$(ls "$build_dir"/tolvarin_*.deb)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for need in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 liblua5.4-0 \
  libfontconfig1 fonts-noto-cjk; do
  if ! tr -d ' ' <<<"$depends" | tr ',' '\n' | sed 's/(.*//' | grep -qx "$need"; then
    echo "the package does not depend on $need" >&2
    exit 1
  fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
for file in usr/bin/tolvarin usr/bin/tolvarin-check usr/bin/tolvarin-headless \
  usr/share/applications/tolvarin.desktop usr/share/icons/hicolor/48x48/apps/tolvarin.png \
  usr/share/icons/hicolor/256x256/apps/tolvarin.png usr/share/tolvarin/content/NpcData.json; do
  if [ ! -s "$tmp/root/$file" ]; then
    echo "the package lacks /$file" >&2
    exit 1
  fi
done
grep -qx 'Exec=tolvarin' "$tmp/root/usr/share/applications/tolvarin.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/root/usr/share/applications/tolvarin.desktop"
fi

cd "$tmp"
installed="$tmp/root/usr/share/tolvarin/content"
env -u TOLVARIN_CONTENT "$tmp/root/usr/bin/tolvarin-check" 2>check.log
cat check.log
if ! grep -qF "$installed is fine" check.log; then
  echo "the installed checker did not read the installed content" >&2
  exit 1
fi
env -u TOLVARIN_CONTENT "$tmp/root/usr/bin/tolvarin-headless" \
  "$root/tests/e2e/shipped/walk_campus.lua" --data "$tmp/data" --seed 1
echo "the installed programs run on the installed content"
