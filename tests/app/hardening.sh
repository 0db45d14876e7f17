#!/usr/bin/env bash
# The executable against a second copy, a crash, options that cannot work without a window, a full
# disk and broken content.
# Usage: hardening.sh path/to/junkhauler [assets-dir] [path/to/junkhauler-save]
set -uo pipefail
exe="$1"
dir="$(mktemp -d)"
first=""
trap '[[ -n "$first" ]] && kill -9 "$first" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

# A second copy on the same data directory is refused, naming the running one.
"$exe" --headless --frames 100000000 --data-dir "$dir/d" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do [[ -s "$dir/d/junkhauler.lock" ]] && break; sleep 0.1; done
"$exe" --headless --frames 10 --data-dir "$dir/d" >/dev/null 2>"$dir/err"; rc=$?
[[ $rc -eq 1 ]] || fail "second copy: exit code $rc"
grep -q "another copy of the game (process $first) is using the data directory $dir/d" "$dir/err" ||
  fail "second copy: $(cat "$dir/err")"
# The first one crashes: its lock goes with it.
kill -9 "$first"; wait "$first" 2>/dev/null; first=""
"$exe" --headless --frames 10 --data-dir "$dir/d" >/dev/null 2>&1 || fail "the lock outlived a crashed copy"

# Without a window: one line, exit code 2.
check2() {
  local what="$1"; shift
  "$@" >/dev/null 2>"$dir/err"; local rc=$?
  [[ $rc -eq 2 && $(wc -l <"$dir/err") -eq 1 ]] || fail "$what: rc=$rc $(cat "$dir/err")"
}
check2 "--screenshot headless" "$exe" --headless --frames 1 --screenshot "$dir/s.png" --data-dir "$dir/e"
check2 "--time-scale 0 --seconds headless" "$exe" --headless --time-scale 0 --seconds 1 --data-dir "$dir/e"
check2 "--data-dir swallowing an option" "$exe" --data-dir --headless
[[ ! -e --headless ]] || fail "a folder named --headless was made"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  "$exe" --frames 1 --screenshot "$dir/s.png" --data-dir "$dir/f" >/dev/null 2>"$dir/err"; rc=$?
  [[ $rc -eq 2 ]] && grep -q "^junkhauler: no usable display: --screenshot needs a window" "$dir/err" ||
    fail "--screenshot without a display: rc=$rc $(cat "$dir/err")"
fi
# A full disk (here a file size limit the save cannot grow past; the write fails as on a full
# disk): the game plays on and retries, ends with exit code 1 and a clear line, and the save keeps
# what was written before.
# The lifetime money total: spending never lowers it, so it shows what the save kept.
received() { sqlite3 "$1" "SELECT Value FROM HashedDouble WHERE PrefName='PlayerState.RESOURCES_RECEIVED_MONEY'"; }
"$exe" --headless --autoplay --seconds 40 --seed 3 --data-dir "$dir/g" >"$dir/out" 2>/dev/null || fail "full disk: the first run failed"
before="$(received "$dir/g/save.db")"
limit=$(( $(stat -c %s "$dir/g/save.db") / 1024 + 4 ))
(( limit < 40 )) && limit=40  # room for the 32 KiB shared-memory index beside the log
( ulimit -f "$limit"; trap '' XFSZ; exec "$exe" --headless --autoplay --seconds 60 --seed 4 --data-dir "$dir/g" ) 2>&1 | tail -3 >"$dir/err"
rc=${PIPESTATUS[0]}
[[ $rc -eq 1 ]] || fail "full disk: exit code $rc $(cat "$dir/err")"
grep -q "^junkhauler: [0-9]* changes could not be written to the save in $dir/g (is the disk full?)" "$dir/err" ||
  fail "full disk: no clear line: $(cat "$dir/err")"
[[ "$(sqlite3 "$dir/g/save.db" 'PRAGMA integrity_check;')" == ok ]] || fail "full disk: the save is damaged"
"$exe" --headless --autoplay --seconds 5 --data-dir "$dir/g" >"$dir/out" 2>/dev/null || fail "full disk: no start afterwards"
after="$(received "$dir/g/save.db")"
[[ -n "$before" && -n "$after" ]] && awk -v a="$after" -v b="$before" 'BEGIN { exit !(a >= b) }' ||
  fail "full disk: money received before $before, after $after"

# Broken content: --check-data names file, path and problem, and a normal start refuses at once
# (exit code 1) with the same line instead of starting a game that never reaches its scene.
assets="${2:-}"
if [[ -n "$assets" ]]; then
  edit() {  # edit FILE PYTHON: runs PYTHON on the JSON document `d` of FILE and writes it back
    python3 - "$dir/assets/$1" "$2" <<'PY'
import json, sys
path, code = sys.argv[1], sys.argv[2]
d = json.load(open(path))
exec(code)
json.dump(d, open(path, "w"))
PY
  }
  truncate_half() { head -c $(($(stat -c %s "$dir/assets/$1") / 2)) "$assets/$1" >"$dir/assets/$1"; }
  cases=(
    "physics/layers.json|truncate|physics/layers.json: (document): not valid JSON"
    "physics/layers.json|d['layers']['3'] = 'Lorry'|physics/layers.json: layers: no layer named \"Truck\""
    "physics/layers.json|d['colours'] = {}|physics/layers.json: colours: unknown key"
    "audio/coin.json|d['layers'][0]['wave'] = 'hum'|coin.json: \$.layers\[0\].wave"
    "economy/truck_upgrades.json|d['Upgrades'][0]['ValueBase'] = -1e9|truck_upgrades.json: \$.Upgrades\[0\].ValueBase: -1000000000 is outside"
    "economy/experience.json|truncate|experience.json"
    "scenes/game.json|d['objects'][0]['position'] = [0, -1e9, 0]|scenes/game.json: Main Camera.position: .* is outside"
    "world/world.json|truncate|world/world.json"
    "ui/dialog_config.json|truncate|ui/dialog_config.json"
    "ui/hud/hud.json|d['colour'] = 1|ui/hud/hud.json: .*unknown key \"colour\""
  )
  # A clean start records its content check; every broken copy below starts with that record in
  # place and keeps the file's time, so only what the file holds tells the start to check again.
  rm -rf "$dir/assets" "$dir/warm"
  cp -a "$assets" "$dir/assets"
  JH_ASSETS="$dir/assets" timeout 60 "$exe" --headless --seconds 5 --data-dir "$dir/warm" >/dev/null 2>"$dir/err" \
    || fail "a start with clean content: $(tail -3 "$dir/err")"
  [[ -s "$dir/warm/cache/content-check" ]] || fail "a clean start recorded no content check"
  # The cases run side by side, each in a folder of its own (as many at once as there are cores).
  warm="$dir/warm"
  run_case() (
    dir="$dir/case$1"
    mkdir -p "$dir"
    IFS='|' read -r file change want <<<"$2"
    cp -a "$assets" "$dir/assets"
    if [[ "$change" == truncate ]]; then truncate_half "$file"; else edit "$file" "$change"; fi
    touch -r "$assets/$file" "$dir/assets/$file"
    mkdir -p "$dir/c/cache" && cp "$warm/cache/content-check" "$dir/c/cache/"
    JH_ASSETS="$dir/assets" "$exe" --check-data >/dev/null 2>"$dir/check"; rc=$?
    [[ $rc -eq 1 ]] && grep -q "$want" "$dir/check" || fail "--check-data on $file ($change): rc=$rc $(head -3 "$dir/check")"
    JH_ASSETS="$dir/assets" timeout 60 "$exe" --headless --seconds 5 --data-dir "$dir/c" >/dev/null 2>"$dir/err"; rc=$?
    [[ $rc -eq 1 ]] || fail "a start with a broken $file ($change): exit code $rc"
    line="$(grep -m1 "$want" "$dir/check")"
    grep -qF "junkhauler: $line" "$dir/err" || fail "a start with a broken $file does not say: $line"
    [[ ! -e "$dir/c/save.db" ]] || fail "a start with a broken $file opened the save"
  )
  pids=()
  failed=0
  for i in "${!cases[@]}"; do
    if ((${#pids[@]} >= $(nproc))); then wait "${pids[0]}" || failed=1; pids=("${pids[@]:1}"); fi
    run_case "$i" "${cases[$i]}" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  ((failed == 0)) || exit 1
fi
echo "hardening ok"
