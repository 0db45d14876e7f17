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
python3 - "$dir" <<'PY'
import struct, sys, zlib
def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw, rows, prev = zlib.decompress(idat), [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (w * bpp + 1)], bytearray(raw[y * (w * bpp + 1) + 1:(y + 1) * (w * bpp + 1)])
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return w, h, lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])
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
