#!/bin/sh
# Renders one screenshot per place into docs/gallery/ (under Xvfb when there is no display):
#   tools/gallery.sh [BUILD_DIR]      default build/release
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
game=$build/src/junkhauler
out=$here/docs/gallery
[ -x "$game" ] || { echo "gallery: no game at $game (build it first)" >&2; exit 1; }
mkdir -p "$out"
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s '-screen 0 720x1280x24' "$@"; fi
}
for place in POLYGON CANYON VOLCANO GLACIER CITY JUNGLE BEACH FOREST PORT; do
    data=$(mktemp -d)
    name=$(echo "$place" | tr 'A-Z' 'a-z')
    # Four hundred frames: the spawners have put out their first trash, the air has settled.
    # The privacy sheet would cover the view: the gallery agrees to it.
    run "$game" --frames 400 --seed 1 --consent accept --start-at "$place" --data-dir "$data" --screenshot "$out/$name.png" >/dev/null 2>&1 ||
        { echo "gallery: $place failed (log in $data/logs)" >&2; exit 1; }
    rm -rf "$data"
    echo "gallery: $out/$name.png"
done
