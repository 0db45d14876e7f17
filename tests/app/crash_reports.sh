#!/usr/bin/env bash
# Crash reports end to end. Each kind of fault, provoked headless at a chosen frame, leaves one
# report whose recording replays to the state line the game had at the fault and meets the same
# fault again; a signal sent from outside replays to its frame; the report folder keeps its newest
# ten; F9 in a window (under Xvfb) writes a report that replays. Then the recording's own faults: a cut-off recording says where it was cut, and
# --record to a place it cannot write is one line and exit 1.
# Usage: crash_reports.sh GAME [sanitized]  (sanitized: ASan ends a SEGV, BUS or FPE with its own report)
set -euo pipefail
exe="$1"
sanitized="${2:-}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Some progress first, so each run starts from a save that holds something.
"$exe" --headless --autoplay --frames 1500 --seed 3 --data-dir "$dir/base" >/dev/null 2>&1
rm -rf "$dir/base/reports" "$dir/base/logs"

# AddressSanitizer ends with its exitcode option (1 unless set; scripts/sanitizer-env.sh sets 66).
asan_exit=$(sed -n 's/.*exitcode=\([0-9]*\).*/\1/p' <<<"${ASAN_OPTIONS:-}")
asan_exit=${asan_exit:-1}
expected_status() {
  case "$1" in
    segv) [[ -n $sanitized ]] && echo "$asan_exit" || echo 139 ;;
    bus) [[ -n $sanitized ]] && echo "$asan_exit" || echo 135 ;;
    fpe) [[ -n $sanitized ]] && echo "$asan_exit" || echo 136 ;;
    ill) echo 132 ;;
    abort) echo 134 ;;
    exception) echo 1 ;;
    error) echo 0 ;;
  esac
}
declare -A said=([segv]="SIGSEGV" [bus]="SIGBUS" [fpe]="SIGFPE" [ill]="SIGILL" [abort]="SIGABRT"
  [exception]="provoked exception in frame 900" [error]="provoked error, first in frame 900")

for kind in segv bus fpe ill abort exception error; do
  data="$dir/$kind"
  cp -r "$dir/base" "$data"
  # Older reports beside: the folder keeps its newest ten.
  [[ $kind == error ]] && for i in $(seq 10 20); do mkdir -p "$data/reports/202001$i-120000"; done
  set +e
  "$exe" --headless --autoplay --frames 1000 --seed 3 --data-dir "$data" --provoke-fault "$kind@900" >"$dir/$kind.out" 2>"$dir/$kind.err"
  rc=$?
  set -e
  want=$(expected_status "$kind")
  [[ $rc -eq $want ]] || { tail -5 "$dir/$kind.err"; fail "$kind: exit $rc, not $want"; }
  mapfile -t reports < <(ls -d "$data"/reports/* | grep -v '/202001' || true)
  [[ ${#reports[@]} -eq 1 ]] || fail "$kind: ${#reports[@]} reports, not one"
  report="${reports[0]}"
  for f in run.jhrec report.txt session.log; do [[ -s $report/$f ]] || fail "$kind: no $f in the report"; done
  grep -q "^what: .*${said[$kind]}" "$report/report.txt" || fail "$kind: the report does not say ${said[$kind]}"
  grep -q '^frame: 900$' "$report/report.txt" || fail "$kind: not the frame of the fault"
  state=$(grep '^state:' "$report/report.txt") || fail "$kind: no state in the report"
  case "$kind" in
    segv | bus | fpe | ill | abort)
      grep -q ProvokedFault "$report/backtrace.txt" || fail "$kind: the backtrace does not name where it crashed"
      grep -q "a report with a replay of this run is in $report" "$dir/$kind.err" || fail "$kind: the terminal was not told where" ;;
    exception) grep -q "unexpected error: .*a report with a replay of this run is in" "$dir/$kind.err" || fail "$kind: no line" ;;
  esac

  # The replay reaches the same state and, the fault being the game's own, meets it again.
  set +e
  "$exe" --headless --replay "$report/run.jhrec" --data-dir "$dir/replay-$kind" >"$dir/$kind.rout" 2>"$dir/$kind.rerr"
  rc=$?
  set -e
  [[ $rc -eq $want ]] || fail "$kind: the replay exits $rc, not $want"
  replayed=$(grep '^state:' "$dir/$kind.rout" | tail -1)
  [[ $replayed == "$state" ]] || fail "$kind: the replay ends in '$replayed', the game was in '$state'"
  grep -q "met the .*again" "$dir/$kind.rerr" || fail "$kind: the replay does not say it met the fault again"
  echo "$kind: exit $rc, report and replay at '$state'"
done
# The error run: one report for an error of every frame, and the ten newest folders kept.
[[ $(grep -c 'provoked error' "$dir/error.err") -gt 50 ]] || fail "the provoked error did not repeat"
[[ $(ls "$dir/error/reports" | wc -l) -eq 10 ]] || fail "$(ls "$dir/error/reports" | wc -l) reports kept, not 10"
[[ ! -d $dir/error/reports/20200110-120000 ]] || fail "the oldest report was kept"

# A report that cannot be written (a file where the folder goes): the crash says so and still ends
# as a crash.
mkdir -p "$dir/blocked" && touch "$dir/blocked/reports"
set +e
"$exe" --headless --frames 100 --data-dir "$dir/blocked" --provoke-fault segv@50 >/dev/null 2>"$dir/blocked.err"
rc=$?
set -e
[[ $rc -eq $(expected_status segv) ]] && grep -q "the game crashed (SIGSEGV); no report could be written" "$dir/blocked.err" ||
  { tail -3 "$dir/blocked.err"; fail "an unwritable report: exit $rc"; }

# A signal from outside, at whatever frame: the replay ends at that frame, in the same state, and
# says the fault did not come again.
cp -r "$dir/base" "$dir/sent"
"$exe" --headless --autoplay --seconds 100000 --seed 3 --data-dir "$dir/sent" >/dev/null 2>"$dir/sent.err" &
pid=$!
for i in $(seq 300); do grep -q "Scene game loaded" "$dir/sent.err" && break; sleep 0.1; done
sleep 0.5
kill -ABRT "$pid"
set +e
wait "$pid"
rc=$?
"$exe" --headless --replay "$dir"/sent/reports/*/run.jhrec --data-dir "$dir/replay-sent" >"$dir/sent.rout" 2>"$dir/sent.rerr"
replay_rc=$?
set -e
[[ $rc -eq 134 && $replay_rc -eq 0 ]] || fail "a sent SIGABRT: exit $rc, its replay $replay_rc"
state=$(grep '^state:' "$dir"/sent/reports/*/report.txt)
[[ $(grep '^state:' "$dir/sent.rout" | tail -1) == "$state" ]] || fail "a sent SIGABRT: the replay does not end in '$state'"
grep -q "did not meet it again" "$dir/sent.rerr" || fail "a sent SIGABRT: the replay does not say the fault did not recur"
echo "sent SIGABRT: $(grep '^frame:' "$dir"/sent/reports/*/report.txt), replay at '$state'"

# F9 in a window: a report of the run so far, said on screen, that replays.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  cp -r "$dir/base" "$dir/f9"
  cat >"$dir/f9.sh" <<SH
"$exe" --window 540x960 --seconds 12 --seed 3 --data-dir "$dir/f9" >"$dir/f9.out" 2>"$dir/f9.err" &
pid=\$!
for i in \$(seq 300); do grep -q "Scene game loaded" "$dir/f9.err" && break; sleep 0.1; done
sleep 1
# A loaded machine may drop a key sent while the window is still settling: press again until it answers.
for i in 1 2 3 4 5; do
  kill -0 \$pid 2>/dev/null || break
  win=\$(xdotool search --pid \$pid 2>/dev/null | head -1)
  [ -n "\$win" ] && xdotool windowfocus --sync "\$win" key F9
  for j in \$(seq 20); do grep -q "A report of this run is in" "$dir/f9.err" && break 2; sleep 0.1; done
done
wait \$pid
SH
  xvfb-run -a -s '-screen 0 540x960x24' bash "$dir/f9.sh" || fail "the window run failed: $(tail -n 5 "$dir/f9.err")"
  report=$(ls -d "$dir"/f9/reports/* | head -1)
  [[ -s $report/run.jhrec ]] || fail "F9 wrote no report"
  grep -q "A report of this run is in $report" "$dir/f9.err" || fail "F9: the game did not say where the report is"
  grep -q '^what: asked for by the player' "$report/report.txt" || fail "F9: not an asked-for report"
  state=$(grep '^state:' "$report/report.txt")
  xvfb-run -a -s '-screen 0 540x960x24' "$exe" --replay "$report/run.jhrec" --data-dir "$dir/replay-f9" >"$dir/f9.rout" 2>/dev/null
  [[ $(grep '^state:' "$dir/f9.rout" | tail -1) == "$state" ]] || fail "F9: the replay does not end in '$state'"
  echo "F9: report and window replay at '$state'"
else
  echo "F9: skipped (no xvfb-run or xdotool)"
fi

# A recording cut off at a line's end replays what it has and says where it was cut.
"$exe" --headless --autoplay --frames 300 --data-dir "$dir/rec" --record "$dir/run.jhrec" >/dev/null 2>&1
head -n 150 "$dir/run.jhrec" >"$dir/cut.jhrec"
"$exe" --headless --replay "$dir/cut.jhrec" --data-dir "$dir/replay-cut" >/dev/null 2>"$dir/cut.err" || fail "a cut recording did not replay"
grep -q "cut.jhrec was cut off after frame 149" "$dir/cut.err" || fail "a cut recording was not called cut"
"$exe" --headless --replay "$dir/run.jhrec" --data-dir "$dir/replay-whole" >/dev/null 2>"$dir/whole.err"
! grep -q "cut off" "$dir/whole.err" || fail "a whole recording was called cut"

# --record where nothing can be written: one line, exit 1, before the game starts.
mkdir -p "$dir/folder"
targets=("$dir/folder" /proc/x/run.jhrec "$dir/missing/parent/run.jhrec")
if [[ $(id -u) -ne 0 ]]; then
  mkdir -p "$dir/readonly" && chmod 555 "$dir/readonly" && targets+=("$dir/readonly/run.jhrec")
fi
for target in "${targets[@]}"; do
  set +e
  "$exe" --headless --frames 10 --data-dir "$dir/unwritable" --record "$target" >/dev/null 2>"$dir/rec.err"
  rc=$?
  set -e
  [[ $rc -eq 1 && $(wc -l <"$dir/rec.err") -eq 1 ]] && grep -q "cannot create the recording" "$dir/rec.err" ||
    { cat "$dir/rec.err"; fail "--record $target: exit $rc"; }
done
echo "crash report checks passed"
