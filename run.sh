#!/usr/bin/env bash
# Sets everything up and starts the game. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build/release" Release -DJH_BUILD_TESTS=OFF -DJH_BUILD_BENCH=OFF \
  -DJH_PCH=ON -DJH_UNITY=ON >&2
args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]] && [[ ! " ${args[*]} " =~ " --headless " ]]; then
  echo "No display found: running the game headless." >&2
  args=(--headless "${args[@]}")
fi
exec "$root/build/release/src/junkhauler" "${args[@]}"
