#!/usr/bin/env bash
# The full-world benchmark, side by side: runs `junkhauler --bench-world` of each build given, in
# turns (the machine is shared and noisy: compare the ratios of one sitting), and prints its figures.
# Each build runs twice on the same work: fresh (an empty data dir), then warm (a new data dir holding
# only the fresh run's caches, so a fresh save on warm caches). The script adds what it sees from
# outside, the same way for every build: the whole process's wall time (exit included), the real-time
# factor over it, and start-up from launch to the game scene's log line.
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

run() {  # build, label, data dir
  local build="$1" label="$2" data="$3" out err t0 t1 scene game
  out="$(mktemp)"
  err="$(mktemp)"
  t0="$(date +%s%N)"
  "$build/src/junkhauler" --bench-world --seconds "$seconds" --data-dir "$data" >"$out" 2>"$err" || true
  t1="$(date +%s%N)"
  echo "== $build ($label, round $round)"
  grep '^bench-world:' "$out" || echo "bench-world: no figures (exit status or crash; see the log)"
  game="$(grep -o '[0-9.]* game s' "$out" | head -1 | cut -d' ' -f1)"
  scene="$(grep -m1 'Scene game loaded' "$err" | cut -c1-12)"
  local startup="?"
  [[ -n "$scene" ]] && startup=$(( ($(date -d "$(date -d @$((t0 / 1000000000)) +%F) $scene" +%s%N) - t0) / 1000000 ))
  awk -v t0="$t0" -v t1="$t1" -v game="${game:-0}" -v startup="$startup" 'BEGIN {
    wall = (t1 - t0) / 1e9
    rtf = wall > 0 ? game / wall : 0
    printf "bench-world(outside): process %.2f s with its exit, real-time factor %.1fx over it; start-up to the game scene %s ms\n", wall, rtf, startup }'
  rm -f "$out" "$err"
}

for ((round = 1; round <= rounds; round++)); do
  for build in "$@"; do
    fresh="$(mktemp -d)"
    warm="$(mktemp -d)"
    run "$build" fresh "$fresh"
    [[ -d "$fresh/cache" ]] && cp -r "$fresh/cache" "$warm/"
    run "$build" warm "$warm"
    rm -rf "$fresh" "$warm"
  done
done
