#!/usr/bin/env bash
# Headless end-to-end checks of the executable: the save, the analytics log, autoplay earning money.
set -euo pipefail
exe="$1"
assets="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$exe" --headless --frames 120 --data-dir "$dir/a" >/dev/null 2>&1
tables="$(sqlite3 "$dir/a/save.db" "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;" | tr '\n' ' ')"
[[ "$tables" == "HashedDouble HashedFloat HashedLong HashedString PrefLong " ]] || { echo "unexpected tables: $tables"; exit 1; }
cols="$(sqlite3 "$dir/a/save.db" "SELECT group_concat(name) FROM pragma_table_info('HashedLong');")"
[[ "$cols" == "PrefName,Value,Hash" ]] || { echo "unexpected HashedLong columns: $cols"; exit 1; }
sqlite3 "$dir/a/save.db" "SELECT PrefName FROM HashedLong;" | grep -q '^IS_FIRST_SESSION$' || { echo "IS_FIRST_SESSION missing"; exit 1; }
sqlite3 "$dir/a/save.db" "SELECT PrefName FROM HashedLong UNION SELECT PrefName FROM HashedString;" | grep -q '^DBResetter\.' || { echo "DBResetter keys missing"; exit 1; }
grep -q '"session_start"' "$dir/a/analytics.jsonl" || { echo "no session start in analytics.jsonl"; exit 1; }
grep -q '"session_end"' "$dir/a/analytics.jsonl" || { echo "no session end in analytics.jsonl"; exit 1; }

out="$("$exe" --headless --autoplay --seconds 120 --data-dir "$dir/b" 2>/dev/null | grep '^autoplay:')"
echo "$out"
money="$(sed -n 's/.*money=\([0-9]*\).*/\1/p' <<<"$out")"
[[ -n "$money" && "$money" -gt 0 ]] || { echo "autoplay earned no money"; exit 1; }
# The money is still there after a restart.
again="$("$exe" --headless --autoplay --seconds 3 --data-dir "$dir/b" 2>/dev/null | grep '^autoplay:')"
echo "after restart: $again"
money2="$(sed -n 's/.*money=\([0-9]*\).*/\1/p' <<<"$again")"
[[ -n "$money2" && "$money2" -ge "$money" ]] || { echo "money lost over a restart: $money -> $money2"; exit 1; }

# The save inspector reads the save without touching it and finds no broken record.
inspector="$(dirname "$exe")/../tools/junkhauler-save"
if [[ -x "$inspector" ]]; then
  "$inspector" "$dir/b/save.db" --tampered | tail -1 | grep -q '^0 tampered' || { echo "inspector found tampered records"; exit 1; }
fi

# Bad flags: one line, exit code 2.
set +e
"$exe" --frames nope >/dev/null 2>"$dir/err"; rc=$?
set -e
[[ $rc -eq 2 && $(wc -l <"$dir/err") -eq 1 ]] || { echo "bad flag handling: rc=$rc"; exit 1; }
# A broken copy of the authored content is rejected, naming the file and the problem.
cp -r "$assets" "$dir/assets"
sed -i '0,/"MaxValue"/s//"MaxValeu"/' "$dir/assets/economy/truck_upgrades.json"
set +e
JH_ASSETS="$dir/assets" "$exe" --check-data >/dev/null 2>"$dir/check"; rc=$?
set -e
[[ $rc -eq 1 ]] && grep -q 'truck_upgrades.json: .*unknown key "MaxValeu"' "$dir/check" || { echo "broken content not rejected"; cat "$dir/check"; exit 1; }
echo "smoke ok"
