#!/usr/bin/env bash
# The full-world benchmark, side by side: runs `junkhauler --bench-world` of each build given, in
# turns (the machine is shared and noisy: compare the ratios of one sitting), and prints its figures.
# Usage: bench/world.sh [--seconds S] [--rounds N] BUILD_DIR [BUILD_DIR...]
set -euo pipefail
seconds=120
rounds=1
while [[ $# -gt 0 && $1 == --* ]]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--seconds S] [--rounds N] BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
for ((round = 1; round <= rounds; round++)); do
  for build in "$@"; do
    data="$(mktemp -d)"
    echo "== $build (round $round)"
    "$build/src/junkhauler" --bench-world --seconds "$seconds" --data-dir "$data" 2>/dev/null | grep '^bench-world:'
    rm -rf "$data"
  done
done
