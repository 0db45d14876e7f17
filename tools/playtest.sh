#!/bin/sh
# Plays a newcomer's first session in a 540 x 960 window (under Xvfb when there is no display),
# from a fresh save, with synthetic input only (--playtest: joystick drags and taps where the
# controls are drawn), through the tutorial up to the first upgrade. Writes a screenshot at every
# tutorial step and a page listing them with their times:
#   tools/playtest.sh [BUILD_DIR] [OUT_DIR]      defaults build/release and docs/playtest
# Exit code 0 when the first upgrade was bought, 1 when not, 77 without a display or Xvfb.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
out=${2:-$here/docs/playtest}
game=$build/src/junkhauler
[ -x "$game" ] || { echo "playtest: no game at $game (build it first)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && ! command -v xvfb-run >/dev/null 2>&1; then echo "playtest: no display and no xvfb-run: skipped"; exit 77; fi
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s '-screen 0 540x960x24' "$@"; fi
}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
rm -f "$out"/*.png
# The privacy sheet is answered (accepted) up front; everything else is played.
status=0
run "$game" --window 540x960 --seed 1 --consent accept --seconds 240 --playtest "$out" --data-dir "$data" \
    >"$data/stdout" 2>"$data/stderr" || status=$?
grep '^playtest:' "$data/stdout" || { echo "playtest: no summary (log: $(tail -3 "$data/stderr"))" >&2; exit 1; }
{
    echo "# Playtest: a newcomer's first session"
    echo
    echo "Written by \`tools/playtest.sh\`: a fresh save in a 540 x 960 window, played with synthetic input"
    echo "only (joystick drags towards what the lesson is about, taps on the control the hint points at,"
    echo "taps on a bubble once read), up to the first upgrade. A tap lands on whatever is drawn there,"
    echo "so a hint or a panel over the control to press would stall the run. One screenshot a moment"
    echo "after every tutorial step begins."
    echo
    echo "Seconds since the game scene started (real time):"
    echo
    echo '```'
    grep '^playtest:' "$data/stdout" | sed 's/^playtest: //'
    echo '```'
    echo
    for f in $(ls "$out" | grep '\.png$' | sort); do
        echo "**${f%.png}**"
        echo
        echo "![${f%.png}]($f)"
        echo
    done
} >"$out/README.md"
echo "playtest: page $out/README.md"
exit $status
