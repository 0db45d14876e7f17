#!/bin/sh
# Plays three game minutes with the autoplay in a window (under Xvfb) and checks that the player's
# truck was visible in at least 99 % of the sampled frames. Skips (77) without Xvfb.
set -u
game=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
line=$(xvfb-run -a -s '-screen 0 540x960x24' "$game" --autoplay --seconds 90 --time-scale 2 --seed 1 \
    --truck-visibility --data-dir "$data" 2>/dev/null | grep '^Truck visible')
echo "$line"
[ -n "$line" ] || { echo "no visibility summary"; exit 1; }
echo "$line" | awk '{ v = $4; n = $6; if (n < 100) { print "too few samples"; exit 1 } if (v / n < 0.99) exit 1 }'
