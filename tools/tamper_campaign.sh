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
# Then one run per case of the data directory's other faults, in classes (run_case below):
#   - link: a data file (lock, save, journal, prefs, analytics, caches, log folder) replaced by a
#     link to a victim file: the victim is never written, the link is moved aside;
#   - special: a FIFO, a folder, a socket or a link to /dev/zero where a file belongs: no block,
#     no endless read, moved aside;
#   - start: start-up faults (path parts over 255 bytes, paths over 4,096, a cache file as a
#     folder): one line, exit code 1 or 2, never an abort;
#   - signal: SIGTERM ends a run at once, a second one at once with exit code 1, and content that
#     would make a routine spin (every number of the HUD boosts -1) is refused;
#   - save: a save that is not ours or not whole (tables dropped or renamed, cut, foreign, a
#     trigger or view, a flipped header byte) is moved aside with its timestamp and reported; a
#     write refused while playing ends like a full disk (exit code 1, the count of changes lost);
#   - forged: values with a valid hash out of their range (money 1e308, inf, -1, experience
#     2^63-1) read as damaged; a broken compensation flag never pays the compensation again;
#   - content: content the check must refuse (and the start with it, with the same line).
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

# A run of the game on a copy of the base directory; sets rc, leaves out/err in the directory.
play() {
  local dir="$1"; shift
  timeout -k 5 60 "$exe" --headless --autoplay --seconds 20 --seed 2 --data-dir "$dir" "$@" >"$dir/out" 2>"$dir/err"
  rc=$?
}
money_of() { sed -n 's/^autoplay: money=\(-\{0,1\}[0-9]*\).*/\1/p' "$1"; }
forge() {  # forge DIR TABLE KEY SQL-VALUE TEXT: a row with a valid hash of its own
  local h
  h="$(printf '%s%s' "$3" "$5" | md5sum | cut -c1-32)"
  sqlite3 "$1/save.db" "INSERT OR REPLACE INTO $2 VALUES ('$3', $4, '$h');"
}
edit_json() {  # edit_json FILE PYTHON: runs PYTHON on the document `d` of FILE and writes it back
  python3 - "$1" "$2" <<'PY'
import json, sys
path, code = sys.argv[1], sys.argv[2]
d = json.load(open(path))
def numbers(x, value):
    items = x.items() if isinstance(x, dict) else enumerate(x) if isinstance(x, list) else []
    for k, v in list(items):
        if isinstance(v, (int, float)) and not isinstance(v, bool): x[k] = value
        else: numbers(v, value)
def under(x, key):  # the value of the first field named key
    items = x.items() if isinstance(x, dict) else enumerate(x) if isinstance(x, list) else []
    for k, v in list(items):
        if k == key: return v
        found = under(v, key)
        if found is not None: return found
    return None
def first(x, key, value):
    items = x.items() if isinstance(x, dict) else enumerate(x) if isinstance(x, list) else []
    for k, v in list(items):
        if k == key and not isinstance(v, (dict, list)):
            x[k] = value
            return True
        if first(v, key, value): return True
    return False
exec(code)
json.dump(d, open(path, "w"))
PY
}

# One case of a class: "case|CLASS|NAME". Every run is bounded (a FIFO or a spinning routine
# must fail the case, not hang the campaign): timeouts end with SIGKILL after SIGTERM.
run_case() {
  local class="$1" name="$2" label="$1 $2"
  local dir
  dir="$(mktemp -d "$work/case.XXXXXX")"
  fail() { echo "FAIL [$label]: $1"; }
  cp -r "$work/base/." "$dir"
  rm -f "$dir/junkhauler.lock"
  echo precious >"$dir/victim"
  local navmesh
  navmesh="$(cd "$dir/cache/navmesh" 2>/dev/null && ls navmesh-*.bin 2>/dev/null | head -1)"
  local want_rc=0 want_line="" want_aside="" place=""
  case "$class" in
    link | special)
      case "$name" in
        lock) place=junkhauler.lock ;;
        save) place=save.db ;;
        journal) place=save.db-wal ;;
        prefs) place=prefs.json ;;
        analytics) place=analytics.jsonl ;;
        content-check) place=cache/content-check ;;
        navmesh) place="cache/navmesh/$navmesh" ;;
        logs) place=logs ;;
        cache) place=cache ;;
        prefs-folder | prefs-socket) place=prefs.json ;;
        save-folder) place=save.db ;;
        content-check-folder) place=cache/content-check ;;
        navmesh-zero) place="cache/navmesh/$navmesh" ;;
        *) place="$name" ;;
      esac
      rm -rf "${dir:?}/$place"
      if [[ "$class" == link ]]; then
        if [[ "$name" == logs || "$name" == cache ]]; then mkdir "$dir/victim-dir"; ln -s "$dir/victim-dir" "$dir/$place"
        else ln -s "$dir/victim" "$dir/$place"; fi
      else
        case "$name" in
          *-folder) mkdir "$dir/$place" ;;
          *-socket) python3 -c "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$dir/$place" ;;
          *-zero) ln -s /dev/zero "$dir/$place" ;;
          *) mkfifo "$dir/$place" ;;
        esac
      fi
      want_aside="$place"
      ;;
    start)
      case "$name" in
        long-part) dir_arg="$dir/$(printf 'p%.0s' $(seq 300))" ;;
        long-path) dir_arg="$dir$(printf '/%0200d' $(seq 25))" ;;
      esac
      ;;
    save)
      local s="$dir/save.db"
      sqlite3 "$s" "PRAGMA wal_checkpoint(TRUNCATE);" >/dev/null
      case "$name" in
        long-dropped) sqlite3 "$s" "DROP TABLE HashedLong;" ;;
        long-renamed) sqlite3 "$s" "ALTER TABLE HashedLong RENAME TO Other;" ;;
        double-dropped) sqlite3 "$s" "DROP TABLE HashedDouble;" ;;
        double-renamed) sqlite3 "$s" "ALTER TABLE HashedDouble RENAME TO Other;" ;;
        all-dropped) for t in PrefLong HashedLong HashedString HashedDouble HashedFloat; do sqlite3 "$s" "DROP TABLE $t;"; done ;;
        one-byte) truncate -s 1 "$s" ;;
        foreign) rm -f "$s"*; sqlite3 "$s" "CREATE TABLE notes (a, b); INSERT INTO notes VALUES (1, 2);" ;;
        trigger) sqlite3 "$s" "CREATE TRIGGER no BEFORE INSERT ON HashedLong BEGIN SELECT RAISE(ABORT, 'no'); END;" ;;
        view) sqlite3 "$s" "ALTER TABLE HashedFloat RENAME TO F; CREATE VIEW HashedFloat AS SELECT * FROM F;" ;;
        header-byte) printf '\xfd' | dd of="$s" bs=1 seek=18 conv=notrunc 2>/dev/null ;;
      esac
      [[ "$name" == refused-write ]] || want_aside=save.db
      ;;
    forged)
      case "$name" in
        money-1e308) forge "$dir" HashedDouble PlayerState.RESOURCES_RECEIVED_MONEY 1e308 1E+308 ;;
        money-inf) forge "$dir" HashedDouble PlayerState.RESOURCES_RECEIVED_MONEY "'Infinity'" Infinity ;;
        money-negative) forge "$dir" HashedDouble PlayerState.RESOURCES_RECEIVED_MONEY -1 -1 ;;
        experience-max) forge "$dir" HashedLong ExperienceUtils.EXPERIENCE 9223372036854775807 9223372036854775807 ;;
        compensation-hash | compensation-zero)
          local v=1; [[ "$name" == compensation-zero ]] && v=0
          sqlite3 "$dir/save.db" "UPDATE HashedLong SET Value = $v, Hash = 'x' WHERE PrefName = 'DBResetter.Compensation0.0.7';" ;;
      esac
      ;;
    content)
      cp -a "$assets" "$dir/assets"
      local a="$dir/assets"
      case "$name" in
        hud-minus-one) edit_json "$a/monetization/hud.json" "numbers(d, -1)"; want_line="monetization/hud.json: .* is outside" ;;
        loading-first) edit_json "$a/scenes/loading.json" "del d['objects'][0]"; want_line="scenes/loading.json: no Bootloader" ;;
        catalog-first) edit_json "$a/catalog.json" "del d['assets'][0]"; want_line='catalog.json: no scene "loading"' ;;
        port-yard-key) edit_json "$a/world/port_yard.json" "under(d, 'cranes')[0]['colour'] = 1"; want_line='world/port_yard.json: .*unknown key "colour"' ;;
        trees-key) edit_json "$a/world/trees.json" "under(d, 'leaves')['colour'] = 1"; want_line='world/trees.json: .*unknown key "colour"' ;;
        volcano-key) edit_json "$a/world/volcano.json" "under(d, 'groundRenderers')[0]['colour'] = 1"; want_line='world/volcano.json: .*unknown key "colour"' ;;
        purchase-period) edit_json "$a/monetization/purchases.json" "first(d, 'TimeBetweenPurchase', 1e308)"; want_line="monetization/purchases.json: .*TimeBetweenPurchase: 1e+308 is outside" ;;
        quest-duration) edit_json "$a/bonuses/bonuses.json" "first(d['Quests'], 'Duration', -1)"; want_line="bonuses/bonuses.json: .*Duration: -1 is outside" ;;
        particle-lifetime) edit_json "$a/effects/particles.json" "under(d, 'startLifetime')[1] = 1e308"; want_line="effects/particles.json: .*startLifetime\[1\]: 1e+308 is outside" ;;
        boost-location) edit_json "$a/monetization/world_boosts.json" "d['SpawnPositions'][0]['Location'] = 'NOWHERE'"; want_line='world_boosts.json: .*no location "NOWHERE"' ;;
      esac
      ;;
  esac
  local before_money
  before_money="$(money_of "$work/base.log")"
  case "$class" in
    start)
      "$exe" --headless --frames 10 --data-dir "$dir_arg" >/dev/null 2>"$dir/err"; rc=$?
      [[ $rc -eq 1 || $rc -eq 2 ]] || fail "exit code $rc"
      [[ $(wc -l <"$dir/err") -eq 1 ]] && grep -q '^junkhauler: ' "$dir/err" || fail "not one clear line: $(head -3 "$dir/err")"
      ;;
    signal)
      local pid start
      "$exe" --headless --autoplay --frames 100000000 --data-dir "$dir" >"$dir/out" 2>"$dir/err" &
      pid=$!
      for _ in $(seq 100); do grep -qs 'Autoplay is driving' "$dir/err" && break; sleep 0.1; done
      sleep 0.5
      start=$SECONDS
      kill -TERM "$pid"
      [[ "$name" == twice ]] && { sleep 0.05; kill -TERM "$pid" 2>/dev/null; }
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      if kill -0 "$pid" 2>/dev/null; then fail "still running 5 s after SIGTERM"; kill -9 "$pid"; fi
      wait "$pid"; rc=$?
      if [[ "$name" == twice ]]; then [[ $rc -eq 0 || $rc -eq 1 ]] || fail "exit code $rc after two signals"
      else [[ $rc -eq 0 ]] || fail "exit code $rc after SIGTERM: $(tail -2 "$dir/err")"; fi
      ;;
    content)
      JH_ASSETS="$dir/assets" "$exe" --check-data >/dev/null 2>"$dir/check"; rc=$?
      [[ $rc -eq 1 ]] && grep -q "$want_line" "$dir/check" || fail "--check-data: rc=$rc $(head -2 "$dir/check")"
      JH_ASSETS="$dir/assets" timeout -k 5 60 "$exe" --headless --seconds 5 --data-dir "$dir" >/dev/null 2>"$dir/err"; rc=$?
      [[ $rc -eq 1 ]] && grep -q "^junkhauler: .*$want_line" "$dir/err" || fail "the start: rc=$rc $(head -2 "$dir/err")"
      ;;
    save)
      if [[ "$name" == refused-write ]]; then
        # A write refused while playing (not a full disk) is kept, counted and reported at the end.
        "$exe" --headless --autoplay --frames 100000000 --data-dir "$dir" >"$dir/out" 2>"$dir/err" &
        local pid=$!
        for _ in $(seq 100); do grep -qs 'Autoplay is driving' "$dir/err" && break; sleep 0.1; done
        sqlite3 -cmd ".timeout 5000" "$dir/save.db" \
          "CREATE TRIGGER no BEFORE INSERT ON HashedDouble BEGIN SELECT RAISE(ABORT, 'no'); END;
           CREATE TRIGGER no2 BEFORE INSERT ON HashedLong BEGIN SELECT RAISE(ABORT, 'no'); END;"
        sleep 1.5
        kill -TERM "$pid"
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && { fail "still running 10 s after SIGTERM"; kill -9 "$pid"; }
        wait "$pid"; rc=$?
        [[ $rc -eq 1 ]] || fail "exit code $rc"
        grep -q "^junkhauler: [0-9]* changes could not be written to the save" "$dir/err" || fail "no count of lost changes: $(tail -2 "$dir/err")"
        grep -q 'SQL ERROR' "$dir/err" && fail "raw SQL errors: $(grep -m1 'SQL ERROR' "$dir/err")"
      else
        local size
        size="$(stat -c %s "$dir/save.db")"
        play "$dir"
        [[ $rc -eq 0 ]] || fail "exit code $rc: $(tail -2 "$dir/err")"
        local aside
        aside="$(ls "$dir" | grep -m1 '^save\.db\.corrupt-[0-9]\{8\}-[0-9]\{6\}$')"
        [[ -n "$aside" ]] || fail "the save was not moved aside with a timestamp"
        [[ -z "$aside" || "$(stat -c %s "$dir/$aside")" == "$size" ]] || fail "the save moved aside is not the save as it was"
        grep -q "\[SqlManager\].*\(damaged\|not a save\|not a readable\)" "$dir/err" || fail "not reported"
        grep -q 'SQL ERROR' "$dir/err" && fail "raw SQL errors: $(grep -m1 'SQL ERROR' "$dir/err")"
        [[ "$(sqlite3 "$dir/save.db" 'PRAGMA integrity_check;')" == ok ]] || fail "the fresh save is not whole"
      fi
      ;;
    *)
      play "$dir"
      [[ $rc -ne 124 ]] || fail "no end within 60 s"
      [[ $rc -eq $want_rc ]] || fail "exit code $rc: $(tail -2 "$dir/err")"
      ;;
  esac
  if [[ -n "$want_aside" && "$class" != save ]]; then
    [[ "$(cat "$dir/victim")" == precious ]] || fail "written through the link"
    [[ -z "$(ls -A "$dir/victim-dir" 2>/dev/null)" ]] || fail "wrote into the folder a link points to"
    ls "$dir/$(dirname "$place")" | grep -q "^$(basename "$place")\.\(damaged\|corrupt\)-" || fail "$place was not moved aside"
    [[ -L "$dir/$place" || -p "$dir/$place" || -S "$dir/$place" ]] && fail "$place is still no regular file"
  fi
  if [[ "$class" == forged ]]; then
    [[ $rc -eq 0 ]] || fail "exit code $rc"
    local m
    m="$(money_of "$dir/out")"
    [[ -n "$m" && "$m" -ge 0 && "$m" -lt 1000000000 ]] || fail "money after the run: '$m'"
    case "$name" in
      compensation-*) [[ "$m" -lt $((before_money + 5000)) ]] || fail "the compensation was paid again (money $before_money -> $m)" ;;
      *) grep -q "corrupted: .*\(outside\|not a finite\)" "$dir/err" || fail "the forged value was not reported" ;;
    esac
  fi
  if [[ -n "$inspector" && -f "$dir/save.db" && ! -e "$dir/save.db-wal" ]]; then
    "$inspector" "$dir/save.db" >/dev/null 2>&1
    [[ ! -e "$dir/save.db-wal" && ! -e "$dir/save.db-shm" ]] || fail "the save inspector left a journal beside the save"
  fi
  echo "ran [$label]"
  rm -rf "$dir"
}

if [[ "${1:-}" == --one ]]; then
  if [[ "$2" == case\|* ]]; then IFS='|' read -r _ class name <<<"$2"; run_case "$class" "$name"; else run_one "$2"; fi
  exit 0
fi

export exe="$1"
[[ $# -ge 2 ]] && export JH_ASSETS="$2"
export assets="${2:-$(dirname "$0")/../assets}"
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

for c in link\|{lock,save,journal,prefs,analytics,content-check,navmesh,logs,cache} \
  special\|{save,prefs,analytics,content-check,navmesh,save-folder,prefs-folder,prefs-socket,content-check-folder,navmesh-zero} \
  start\|{long-part,long-path} signal\|{once,twice} \
  save\|{long-dropped,long-renamed,double-dropped,double-renamed,all-dropped,one-byte,foreign,trigger,view,header-byte,refused-write} \
  forged\|{money-1e308,money-inf,money-negative,experience-max,compensation-hash,compensation-zero} \
  content\|{hud-minus-one,loading-first,catalog-first,port-yard-key,trees-key,volcano-key,purchase-period,quest-duration,particle-lifetime,boost-location}; do
  jobs+=("case|$c")
done

parallel="${JH_CAMPAIGN_JOBS:-$(nproc)}"
printf '%s\n' "${jobs[@]}" | xargs -d '\n' -P "$parallel" -I{} bash "$0" --one {} >"$work/results" 2>&1
grep -v '^ran \[' "$work/results"
runs="$(grep -c '^ran \[' "$work/results")"
failures="$(grep -c '^FAIL' "$work/results")"
echo "tamper campaign: ${#jobs[@]} runs ($runs complete), $failures failure(s), $((SECONDS - start)) s with $parallel at once"
[[ $failures -eq 0 && $runs -eq ${#jobs[@]} ]]
