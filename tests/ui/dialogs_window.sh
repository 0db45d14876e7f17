#!/usr/bin/env bash
# Window check of the shop and the settings under Xvfb: each opens over the game and its pixels
# show the dialog (the shop's highlighted first tab, the settings' green switches).
set -euo pipefail
exe="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 0; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# Consent declined: no boost is offered at the start, so the dialog asked for is the one on screen.
# The two runs are independent and play side by side, each on a server of its own.
runs=()
for dialog in PREM_SHOP SETTINGS; do
  xvfb-run -a -s '-screen 0 720x1280x24' "$exe" --window 540x960 --frames 300 --consent decline --open-dialog "$dialog" \
    --screenshot "$dir/$dialog.png" --data-dir "$dir/data-$dialog" >/dev/null 2>&1 &
  runs+=($!)
done
for p in "${runs[@]}"; do wait "$p"; done
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")/../support" python3 - "$dir" <<'PY'
import struct, sys, zlib
from png import read_png
def near(px, rgb, tol=40): return all(abs(a - b) <= tol for a, b in zip(px, rgb))
def count(at, w, h, rgb, box):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2) if near(at(x, y), rgb))
d = sys.argv[1]
w, h, at = read_png(d + "/PREM_SHOP.png")
body = (0.13 * 255, 0.15 * 255, 0.2 * 255)
gold_tab = (250, 184, 46)
tabs = count(at, w, h, gold_tab, (10, int(h * 0.1), w // 4, int(h * 0.2)))
assert tabs > 100, "shop: no highlighted first tab (%d pixels)" % tabs
assert count(at, w, h, body, (0, int(h * 0.2), w, int(h * 0.95))) + count(at, w, h, (26, 28, 38), (0, int(h * 0.2), w, int(h * 0.95))) > 5000, "shop: no page"
w, h, at = read_png(d + "/SETTINGS.png")
green = (0.3 * 255, 0.72 * 255, 0.34 * 255)
switches = count(at, w, h, green, (w // 2, int(h * 0.15), w, int(h * 0.65)))
assert switches > 300, "settings: no switches (%d pixels)" % switches
print("dialog window check ok")
PY
