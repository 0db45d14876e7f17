#!/usr/bin/env bash
# Bakes the navigation mesh of a fresh start with the game just built and puts it next to the
# executable (OUT_DIR), where a fresh start loads it instead of baking (the file names the geometry's
# hash, so other content is baked at run time as before). Never fails the build.
# Usage: scripts/bake-navmesh.sh JUNKHAULER OUT_DIR
set -u
exe="$1"
out="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$exe" --headless --autoplay --seconds 5 --data-dir "$tmp" >/dev/null 2>&1
shopt -s nullglob
baked=("$tmp"/cache/navmesh/navmesh-*.bin)
if [[ ${#baked[@]} -gt 0 ]]; then
  rm -rf "$out"
  mkdir -p "$out"
  cp "${baked[@]}" "$out"/
elif [[ ! -d "$out" ]]; then
  # Nothing baked: either the shipped mesh already matched, or the start failed.
  echo "bake-navmesh: no navigation mesh was baked; a fresh start bakes its own" >&2
fi
exit 0
