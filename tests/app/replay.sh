#!/usr/bin/env bash
# Record and replay end to end: a recorded run, replayed twice, leaves the same save records as the
# run itself (records compared, not file bytes); a recording of another version or other content is
# refused with one clear line; a replay never writes over an existing save; the balance report.
set -euo pipefail
exe="$1"
inspector="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
records() { "$inspector" "$1"; }

# The balance report's run is independent of the rest: it plays beside it (checked at the end).
"$exe" --headless --autoplay --seconds 150 --seed 2 --data-dir "$dir/report" --report "$dir/report.json" >/dev/null 2>&1 &
report=$!

# Progress first, so the recording starts from a save that holds something.
"$exe" --headless --autoplay --seconds 90 --seed 4 --data-dir "$dir/play" >/dev/null 2>&1
"$exe" --headless --autoplay --seconds 90 --seed 4 --data-dir "$dir/play" --record "$dir/run.jhrec" >"$dir/rec.out" 2>/dev/null
replays=()
for i in 1 2; do
  "$exe" --headless --replay "$dir/run.jhrec" --data-dir "$dir/replay$i" >"$dir/rep$i.out" 2>/dev/null &
  replays+=($!)
done
for p in "${replays[@]}"; do wait "$p"; done
records "$dir/play/save.db" >"$dir/play.txt"
records "$dir/replay1/save.db" >"$dir/replay1.txt"
records "$dir/replay2/save.db" >"$dir/replay2.txt"
diff "$dir/play.txt" "$dir/replay1.txt" || { echo "the replay's save differs from the recorded run's"; exit 1; }
diff "$dir/replay1.txt" "$dir/replay2.txt" || { echo "two replays of one recording differ"; exit 1; }
diff <(grep -E '^(autoplay|state):' "$dir/rec.out") <(grep -E '^(autoplay|state):' "$dir/rep1.out") ||
  { echo "the replay's summary differs from the recorded run's"; exit 1; }
grep '^state:' "$dir/rep1.out"

# A replay into a folder that holds a save is refused: the player's progress is never overwritten.
set +e
"$exe" --headless --replay "$dir/run.jhrec" --data-dir "$dir/play" >/dev/null 2>"$dir/err"; rc=$?
set -e
[[ $rc -eq 1 ]] && grep -q 'already holds a save' "$dir/err" || { echo "replay over an existing save: rc=$rc"; exit 1; }

# Another version or other content: one line saying so, exit code 1.
sed '1s/"version":"[^"]*"/"version":"0.0.0-other"/' "$dir/run.jhrec" >"$dir/version.jhrec"
sed '1s/"content":"[^"]*"/"content":"00000000000000000000000000000000"/' "$dir/run.jhrec" >"$dir/content.jhrec"
for f in version content; do
  set +e
  "$exe" --headless --replay "$dir/$f.jhrec" --data-dir "$dir/$f" >/dev/null 2>"$dir/err"; rc=$?
  set -e
  [[ $rc -eq 1 && $(wc -l <"$dir/err") -eq 1 ]] && grep -q 'cannot be replayed' "$dir/err" ||
    { echo "$f mismatch not refused cleanly: rc=$rc"; cat "$dir/err"; exit 1; }
done

# A run cut off mid-write replays up to where it ends.
{ head -n 1000 "$dir/run.jhrec"; sed -n 1001p "$dir/run.jhrec" | head -c 12; } >"$dir/cut.jhrec"
"$exe" --headless --replay "$dir/cut.jhrec" --data-dir "$dir/cut" >/dev/null 2>&1 || { echo "a cut-off recording did not replay"; exit 1; }

# The balance report: a timeline per game minute, and its page when gnuplot is there.
wait "$report"
python3 - "$dir/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["format"] == "junkhauler-balance-report", r.get("format")
m = r["minutes"]
assert len(m) == 3, len(m)
assert [x["minute"] for x in m] == [1, 2, 3]
assert sum(x["moneyEarned"] for x in m) > 0, "no money earned"
assert sum(x["loadsSold"] for x in m) > 0, "no load sold"
assert r["longestDeadStretchSeconds"] <= r["gameSeconds"]
PY
if command -v gnuplot >/dev/null; then
  "$(dirname "$0")/../../tools/balance-report" "$dir/report.html" "$dir/report.json" >/dev/null
  grep -q '<svg' "$dir/report.html" || { echo "the report page has no plots"; exit 1; }
fi
echo "replay checks passed"
