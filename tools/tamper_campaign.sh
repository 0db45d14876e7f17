#!/usr/bin/env bash
# Tamper campaign: plays a real save for two minutes, then starts the game on copies of it with one
# kind of damage each and plays 30 game seconds:
#   - every hashed key on its own: a changed value under the old hash;
#   - every table at once: NULL value and hash in every row, and (number tables) text in every row.
#     The version-wipe keys (DBResetter.*) are left out of those, since a wipe would hide the other
#     rows, and get their NULL and text runs on their own.
# Every run must end with exit code 0 within the time limit, reach the game scene with the player's
# truck, report nothing as "could not be built", and, for each damaged row, either report its key
# verbatim or leave the row untouched (never read): no crash, no lock-up, no silent loss. The save
# inspector, beside the executable, must list exactly the damaged rows as tampered before the run,
# and after it none of the rows the game reset and stored (whole numbers and texts; a reset
# fraction stays as it was on disk).
# Runs go in parallel, JH_CAMPAIGN_JOBS at once (default: the number of processors).
# Usage: tools/tamper_campaign.sh path/to/junkhauler [assets-dir]
set -uo pipefail

# One run: "TABLE|KIND|KEY" (KEY "*": every row of the table but the version-wipe keys).
run_one() {
  local table kind key
  IFS='|' read -r table kind key <<<"$1"
  local label="$table $key $kind"
  local dir
  dir="$(mktemp -d "$work/run.XXXXXX")"
  fail() { echo "FAIL [$label]: $1"; }
  cp -r "$work/base/." "$dir"
  rm -f "$dir/junkhauler.lock"
  local where
  if [[ "$key" == "*" ]]; then where="PrefName NOT LIKE 'DBResetter.%'"; else where="PrefName = '${key//\'/\'\'}'"; fi
  local forged
  case "$table" in
    HashedString) forged="CASE WHEN Value = '' THEN 'forged' ELSE Value || 'x' END" ;;
    *) forged="CASE WHEN Value = 0 THEN 7 ELSE Value * 2 + 1 END" ;;
  esac
  case "$kind" in
    value) sqlite3 "$dir/save.db" "UPDATE $table SET Value = $forged WHERE $where;" ;;
    null) sqlite3 "$dir/save.db" "UPDATE $table SET Value = NULL, Hash = NULL WHERE $where;" ;;
    text) sqlite3 "$dir/save.db" "UPDATE $table SET Value = 'abc' WHERE $where;" ;;
  esac
  local keys
  mapfile -t keys < <(sqlite3 "$dir/save.db" "SELECT PrefName FROM $table WHERE $where ORDER BY PrefName;")
  local before
  before="$(sqlite3 "$dir/save.db" "SELECT PrefName, quote(Value), quote(Hash) FROM $table WHERE $where ORDER BY PrefName;")"
  if [[ -n "$inspector" ]]; then
    local listed k
    listed="$("$inspector" "$dir/save.db" --tampered)"
    [[ "$(tail -1 <<<"$listed")" == "${#keys[@]} tampered record(s)" ]] ||
      fail "the inspector does not list exactly the ${#keys[@]} damaged row(s): $(tail -1 <<<"$listed")"
    for k in "${keys[@]}"; do grep -qF " $k " <<<"$listed" || fail "the inspector does not list $k"; done
  fi
  timeout 120 "$exe" --headless --autoplay --seconds 30 --seed 2 --data-dir "$dir" >"$dir/out" 2>"$dir/err"
  local rc=$?
  if [[ $rc -eq 124 ]]; then fail "no end within 120 s"; rm -rf "$dir"; return; fi
  if [[ $rc -ne 0 ]]; then fail "exit code $rc"; tail -3 "$dir/err"; rm -rf "$dir"; return; fi
  grep -q 'Autoplay is driving' "$dir/err" || fail "the game scene with the player's truck was never reached"
  grep -q 'could not be built' "$dir/err" && fail "$(grep -m1 'could not be built' "$dir/err")"
  local after unreported=0 k was now
  after="$(sqlite3 "$dir/save.db" "SELECT PrefName, quote(Value), quote(Hash) FROM $table WHERE $where ORDER BY PrefName;")"
  for k in "${keys[@]}"; do
    grep -qF "Value for '$k' corrupted" "$dir/err" && continue
    unreported=$((unreported + 1))
    was="$(awk -F'|' -v k="$k" '$1 == k' <<<"$before")"
    now="$(awk -F'|' -v k="$k" '$1 == k' <<<"$after")"
    [[ "$was" == "$now" ]] || fail "the damaged row of $k changed ($was -> $now) and nothing was reported"
  done
  # Rows the game reset and stored (whole numbers, texts) are accepted by the game: not tampered.
  if [[ -n "$inspector" && ( "$table" == HashedLong || "$table" == HashedString ) ]]; then
    local left
    left="$("$inspector" "$dir/save.db" --tampered | tail -1)"
    [[ "$left" == "$unreported tampered record(s)" ]] ||
      fail "the inspector reports after the run: $left (rows never read: $unreported)"
  fi
  echo "ran [$label]"
  rm -rf "$dir"
}

if [[ "${1:-}" == --one ]]; then
  run_one "$2"
  exit 0
fi

export exe="$1"
[[ $# -ge 2 ]] && export JH_ASSETS="$2"
inspector="$(dirname "$exe")/../tools/junkhauler-save"
[[ -x "$inspector" ]] || inspector=""
export inspector
work="$(mktemp -d)"
export work
trap 'rm -rf "$work"' EXIT
start=$SECONDS

"$exe" --headless --autoplay --seconds 120 --seed 1 --data-dir "$work/base" >"$work/base.log" 2>&1 ||
  { echo "the two-minute base run failed"; cat "$work/base.log"; exit 1; }

jobs=()
for table in HashedLong HashedDouble HashedFloat HashedString; do
  mapfile -t keys < <(sqlite3 "$work/base/save.db" "SELECT PrefName FROM $table ORDER BY PrefName;")
  [[ ${#keys[@]} -eq 0 ]] && continue
  kinds=(null)
  [[ "$table" != HashedString ]] && kinds+=(text)
  for key in "${keys[@]}"; do
    jobs+=("$table|value|$key")
    if [[ "$key" == DBResetter.* ]]; then
      for kind in "${kinds[@]}"; do jobs+=("$table|$kind|$key"); done
    fi
  done
  for kind in "${kinds[@]}"; do jobs+=("$table|$kind|*"); done
done

parallel="${JH_CAMPAIGN_JOBS:-$(nproc)}"
printf '%s\n' "${jobs[@]}" | xargs -d '\n' -P "$parallel" -I{} bash "$0" --one {} >"$work/results" 2>&1
grep -v '^ran \[' "$work/results"
runs="$(grep -c '^ran \[' "$work/results")"
failures="$(grep -c '^FAIL' "$work/results")"
echo "tamper campaign: ${#jobs[@]} runs ($runs complete), $failures failure(s), $((SECONDS - start)) s with $parallel at once"
[[ $failures -eq 0 && $runs -eq ${#jobs[@]} ]]
