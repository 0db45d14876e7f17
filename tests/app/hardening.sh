#!/usr/bin/env bash
# The executable against a second copy, a crash, and options that cannot work without a window.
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
echo "hardening ok"
