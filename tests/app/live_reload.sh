#!/usr/bin/env bash
# Live reload in a window (under Xvfb), on copies of the assets: four runs side by side, each on a
# server of its own. "base" is left alone; "good" has the start place's light turned magenta, the
# first tutorial line made long, the truck's default paint turned blue and the coin icon green
# while it runs; "price" runs with the upgrade dialog open and
# has the first upgrade's price raised; both must show their change by the end. "bad" gets
# malformed JSON, then an out-of-range price and a truck part of an unknown role: each is refused with its problem and nothing changes
# on screen. Skips (77) without Xvfb.
set -euo pipefail
exe="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT; echo "$dir"
src="$(cd "$(dirname "$0")/../../assets" && pwd)"
# The game scene is back about a third of a second after an edit is seen; the margin is for a
# loaded machine (software GL, four windows), so the check is of the picture, not of the timing.
seconds=14
edit_at=4
runs=()
for run in base good bad price; do
  cp -r "$src" "$dir/assets-$run"
  extra=()
  [[ $run == price ]] && extra=(--open-dialog TRUCK_UPGRADE)
  JH_ASSETS="$dir/assets-$run" JH_CRASH_REPORTS=off xvfb-run -a -s '-screen 0 540x960x24' "$exe" --window 270x480 \
    --seconds "$seconds" --consent decline --screenshot "$dir/$run.png" --data-dir "$dir/data-$run" "${extra[@]}" \
    >"$dir/$run.out" 2>"$dir/$run.log" &
  runs+=($!)
done
python3 - "$dir" "$edit_at" <<'PY'
import json, sys, time
d, at = sys.argv[1], float(sys.argv[2])
time.sleep(at)
def load(path): return json.load(open(path))
def save(path, doc):
    # Written aside and renamed, as an editor's save often is.
    open(path + ".tmp", "w").write(json.dumps(doc, indent=1)); __import__("os").replace(path + ".tmp", path)
def tint_start_place(doc):
    # The light of the first place (where the game starts) turns magenta.
    stack = [doc]
    while stack:
        o = stack.pop(0)
        if isinstance(o, dict):
            for c in o.get("components", []):
                if c.get("type") == "PlaceAtmosphere":
                    for key in ("lightColor", "ambientSky", "ambientGround"): c["fields"][key] = [1.0, 0.0, 1.0, 1]
                    return
            stack.extend(o.values())
        elif isinstance(o, list): stack.extend(o)
good = d + "/assets-good"
world = load(good + "/world/world.json"); tint_start_place(world); save(good + "/world/world.json", world)
en = load(good + "/localization/en.json")
en["Terms"]["TutorControlsStep1"] = "Live reload works: this long line stands where the short one was and wraps over several lines of the bubble."
save(good + "/localization/en.json", en)
paint = load(good + "/models/paint_sets.json"); paint["DEFAULT"]["body"] = [0.0, 0.0, 1.0]
save(good + "/models/paint_sets.json", paint)
icons = json.load(open(good + "/art/icons.json"), object_pairs_hook=__import__("collections").OrderedDict)
for layer in icons["coin"]: layer["color"] = "#00ff00"
save(good + "/art/icons.json", icons)
price = d + "/assets-price"
up = load(price + "/economy/truck_upgrades.json"); up["Upgrades"][0]["PriceBase"] = 8888888
save(price + "/economy/truck_upgrades.json", up)
bad = d + "/assets-bad"
world_text = open(bad + "/world/world.json").read()
open(bad + "/world/world.json", "w").write(world_text.replace("{", "{ magenta", 1))
# The broken file stays until the game has refused it (a loaded machine may see it late).
for _ in range(50):
    time.sleep(0.1)
    if "The edit was not applied" in open(d + "/bad.log", errors="replace").read(): break
open(bad + "/world/world.json", "w").write(world_text)
up = load(bad + "/economy/truck_upgrades.json"); up["Upgrades"][0]["PriceBase"] = -5
world = load(bad + "/world/world.json"); tint_start_place(world)
truck = load(bad + "/models/truck_model_small.json"); truck["parts"][0]["role"] = "wing"
save(bad + "/economy/truck_upgrades.json", up); save(bad + "/world/world.json", world)
save(bad + "/models/truck_model_small.json", truck)
PY
for p in "${runs[@]}"; do wait "$p"; done
fail() { echo "FAIL: $*"; for r in base good bad price; do echo "--- $r"; grep -E "\[App\]|rror" "$dir/$r.log" | tail -15; done; exit 1; }
grep -q "Content reloaded" "$dir/good.log" || fail "the good edit was not reloaded"
grep -q "Content reloaded" "$dir/bad.log" && fail "a broken edit was applied"
grep -q "Content reloaded" "$dir/base.log" && fail "a reload without an edit"
grep -q "world.json" "$dir/bad.log" || fail "the malformed file is not named"
grep -q "PriceBase: -5 is outside" "$dir/bad.log" || fail "the out-of-range price is not named"
grep -q 'truck_model_small.json.parts\[0\].role: unknown role "wing"' "$dir/bad.log" || fail "the truck part's unknown role is not named"
[ "$(grep -c "The edit was not applied" "$dir/bad.log")" -ge 2 ] || fail "not both broken edits were refused"
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")/../support" python3 - "$dir" <<'PY'
import struct, sys, zlib
from png import read_png
def magenta(path):
    w, h, at = read_png(path)
    return sum(1 for y in range(0, h, 2) for x in range(0, w, 2) if (lambda p: p[0] > p[1] + 40 and p[2] > p[1] + 40)(at(x, y)))
def light(path):  # the tutorial bubble: near-white pixels in the lower half
    w, h, at = read_png(path)
    return sum(1 for y in range(h // 2, h, 2) for x in range(0, w, 2) if min(at(x, y)) > 225)
d = sys.argv[1]
base, good, bad = (magenta(d + "/%s.png" % r) for r in ("base", "good", "bad"))
print("magenta pixels: base %d, good %d, bad %d" % (base, good, bad))
assert good > base + 2000, "the ground's new colour does not show"
assert bad < base + 500, "a refused edit changed the picture"
def blue(path):  # the truck's body, painted pure blue (and lit by the magenta light in "good")
    w, h, at = read_png(path)
    return sum(1 for y in range(int(h * 0.4), int(h * 0.75)) for x in range(int(w * 0.3), int(w * 0.7))
               if (lambda p: p[2] > 2 * p[0] + 5 and p[2] > p[1] + 30)(at(x, y)))
bb, bg = blue(d + "/base.png"), blue(d + "/good.png")
print("blue pixels: base %d, good %d" % (bb, bg))
assert bg > bb + 200, "the truck's new paint does not show"
def green(path):  # the HUD's coin icons, drawn pure green (under the tutorial's dimming), in the top rows
    w, h, at = read_png(path)
    return sum(1 for y in range(0, int(h * 0.12)) for x in range(w) if (lambda p: p[1] > 3 * p[0] + 30 and p[1] > 3 * p[2] + 30)(at(x, y)))
gb, gg = green(d + "/base.png"), green(d + "/good.png")
print("green pixels: base %d, good %d" % (gb, gg))
assert gg > gb + 100, "the coin icon's new colour does not show"
lb, lg = light(d + "/base.png"), light(d + "/good.png")
print("bubble pixels: base %d, good %d" % (lb, lg))
assert lg > lb * 1.3, "the tutorial's new line does not show"
# The upgrade dialog (opened again after the reload): the first price, made seven digits long, takes
# far more of its button than the second row's three digits.
w, h, at = read_png(d + "/price.png")
def text(y0, y1): return sum(1 for y in range(int(h * y0), int(h * y1)) for x in range(int(w * 0.7), int(w * 0.93)) if min(at(x, y)) > 150)
first, second = text(0.38, 0.46), text(0.52, 0.60)
print("price text pixels: first row %d, second row %d" % (first, second))
assert first > second * 1.6, "the new upgrade price does not show"
PY
echo "live reload: ok"
