#!/bin/sh
# Plays three game minutes with the autoplay in a window (under Xvfb) and checks that the player's
# truck was visible in at least 99 % of the sampled frames. Skips (77) without Xvfb.
# The window is a quarter of the game's default (same shape, so the same view): software GL draws
# it about 1.5 times as fast, so at three times speed each frame still steps the game as far as a
# full-size window at twice speed does, and the three minutes take 60 s instead of 90.
set -u
game=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
line=$(xvfb-run -a -s '-screen 0 540x960x24' "$game" --window 270x480 --autoplay --seconds 60 --time-scale 3 --seed 1 \
    --truck-visibility --data-dir "$data" 2>/dev/null | grep '^Truck visible')
echo "$line"
[ -n "$line" ] || { echo "no visibility summary"; exit 1; }
echo "$line" | awk '{ v = $4; n = $6; if (n < 100) { print "too few samples"; exit 1 } if (v / n < 0.99) exit 1 }'
