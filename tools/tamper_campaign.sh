#!/usr/bin/env bash
# Tamper campaign: plays a real save for two minutes, then, for every hashed key in it and each
# way of damaging a row (a changed value under the old hash, text in a number column, NULL), starts
# the game on a copy with that one change and plays 30 game seconds. Every run must end with
# exit code 0 within the time limit, reach the game scene with the player's truck, report nothing
# as "could not be built", and either report the damaged key verbatim or leave its row untouched
# (never read): no crash, no lock-up, no silent loss. The save inspector, beside the executable,
# must list the damaged row as its one tampered record before the run, and none of the rows the
# game reset (and stored) after it.
# Usage: tools/tamper_campaign.sh path/to/junkhauler [assets-dir]
set -uo pipefail
exe="$1"
[[ $# -ge 2 ]] && export JH_ASSETS="$2"
inspector="$(dirname "$exe")/../tools/junkhauler-save"
[[ -x "$inspector" ]] || inspector=""
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$exe" --headless --autoplay --seconds 120 --seed 1 --data-dir "$work/base" >"$work/base.log" 2>&1 ||
  { echo "the two-minute base run failed"; cat "$work/base.log"; exit 1; }

runs=0
failures=0
fail() {
  echo "FAIL [$1]: $2"
  failures=$((failures + 1))
}

for table in HashedLong HashedDouble HashedFloat HashedString; do
  mapfile -t keys < <(sqlite3 "$work/base/save.db" "SELECT PrefName FROM $table ORDER BY PrefName;")
  for key in "${keys[@]}"; do
    quoted="${key//\'/\'\'}"
    case "$table" in
      HashedString) forged="CASE WHEN Value = '' THEN 'forged' ELSE Value || 'x' END" ;;
      *) forged="CASE WHEN Value = 0 THEN 7 ELSE Value * 2 + 1 END" ;;
    esac
    variants=("value|UPDATE $table SET Value = $forged WHERE PrefName = '$quoted';"
              "null|UPDATE $table SET Value = NULL, Hash = NULL WHERE PrefName = '$quoted';")
    [[ "$table" != HashedString ]] && variants+=("text|UPDATE $table SET Value = 'abc' WHERE PrefName = '$quoted';")
    for v in "${variants[@]}"; do
      name="${v%%|*}"
      sql="${v#*|}"
      label="$table $key $name"
      dir="$work/run"
      rm -rf "$dir"
      cp -r "$work/base" "$dir"
      rm -f "$dir/junkhauler.lock"
      sqlite3 "$dir/save.db" "$sql"
      before="$(sqlite3 "$dir/save.db" "SELECT quote(Value), quote(Hash) FROM $table WHERE PrefName = '$quoted';")"
      runs=$((runs + 1))
      if [[ -n "$inspector" ]]; then
        listed="$("$inspector" "$dir/save.db" --tampered)"
        grep -qF " $key " <<<"$listed" && [[ "$(tail -1 <<<"$listed")" == "1 tampered record(s)" ]] ||
          fail "$label" "the inspector does not list exactly the damaged row: $(tail -1 <<<"$listed")"
      fi
      timeout 120 "$exe" --headless --autoplay --seconds 30 --seed 2 --data-dir "$dir" >"$work/out" 2>"$work/err"
      rc=$?
      if [[ $rc -eq 124 ]]; then fail "$label" "no end within 120 s"; continue; fi
      [[ $rc -eq 0 ]] || { fail "$label" "exit code $rc"; tail -3 "$work/err"; continue; }
      grep -q 'Autoplay is driving' "$work/err" || fail "$label" "the game scene with the player's truck was never reached"
      grep -q 'could not be built' "$work/err" && fail "$label" "$(grep -m1 'could not be built' "$work/err")"
      after="$(sqlite3 "$dir/save.db" "SELECT quote(Value), quote(Hash) FROM $table WHERE PrefName = '$quoted';")"
      if ! grep -qF "Value for '$key' corrupted" "$work/err" && [[ "$after" != "$before" ]]; then
        fail "$label" "the damaged row changed ($before -> $after) and nothing was reported"
      fi
      # Rows the game reset and stored (whole numbers, texts) are accepted by the game: not tampered.
      if [[ -n "$inspector" && ( "$table" == HashedLong || "$table" == HashedString ) ]] &&
        grep -qF "Value for '$key' corrupted" "$work/err"; then
        left="$("$inspector" "$dir/save.db" --tampered | tail -1)"
        [[ "$left" == "0 tampered record(s)" ]] || fail "$label" "the inspector reports after the run: $left"
      fi
    done
  done
done
echo "tamper campaign: $runs runs, $failures failure(s)"
[[ $failures -eq 0 ]]
