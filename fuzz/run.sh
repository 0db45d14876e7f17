#!/usr/bin/env bash
# Runs each libFuzzer target for a fixed number of inputs from a seed corpus of the real files: the
# authored content, the scene and prefab documents, and the saved records, preferences, command
# lines and recordings in fuzz/seeds. The targets live in the checked build (build/check, see
# scripts/check-config.sh; test.sh builds them), so this builds only what is missing. A crash, a hang
# (an input taking over 10 s), a sanitizer report or an uncaught exception fails the run.
# Usage: fuzz/run.sh [runs per target, default 4000]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-4000}"
source "$root/scripts/check-config.sh"
jh_check_configure
build="$jh_check_dir"
targets=(fuzz_save_records fuzz_content fuzz_documents fuzz_preferences fuzz_command_line fuzz_recording)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
source "$root/scripts/sanitizer-env.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
assets="$root/assets"
seeds="$root/fuzz/seeds"

# Authored content: each file with its kind (its path under assets/) on the first line.
mkdir -p "$work/content"
while IFS= read -r f; do
  rel="${f#"$assets"/}"
  { printf '%s\n' "$rel"; cat "$f"; } >"$work/content/${rel//\//_}"
done < <(find "$assets" -name '*.json' ! -path '*/scenes/*' ! -path '*/ui/dialogs/*' ! -path '*/models/*' ! -path '*/ui/atlases/*' | sort)
# Scene and prefab documents: every document the catalogue lists as a scene or a prefab.
mkdir -p "$work/documents"
python3 - "$assets" "$work/documents" <<'PY'
import json, shutil, sys, os
assets, out = sys.argv[1], sys.argv[2]
for e in json.load(open(os.path.join(assets, "catalog.json")))["assets"]:
    if e.get("kind") in ("scene", "prefab", "Scene", "Prefab"):
        shutil.copy(os.path.join(assets, e["file"]), os.path.join(out, e["file"].replace("/", "_")))
PY
declare -A corpus=(
  [fuzz_save_records]="$seeds/save"
  [fuzz_content]="$work/content"
  [fuzz_documents]="$work/documents"
  [fuzz_preferences]="$seeds/preferences"
  [fuzz_command_line]="$seeds/command_line"
  [fuzz_recording]="$seeds/recording"
)
for t in "${targets[@]}"; do
  mkdir -p "$work/new-$t"
  start=$SECONDS
  # New inputs go to the scratch folder first in the list; the seeds stay as they are.
  if ! (cd "$work" && "$build/fuzz/$t" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 "$work/new-$t" "${corpus[$t]}" >"$work/$t.log" 2>&1); then
    tail -60 "$work/$t.log"
    mkdir -p "$build/fuzz/findings"
    cp "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* "$build/fuzz/findings/" 2>/dev/null || true
    echo "fuzz: $t FAILED (inputs kept in build/check/fuzz/findings)"
    exit 1
  fi
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")"
  cov="$(grep -o 'cov: [0-9]*' "$work/$t.log" | tail -1)"
  echo "fuzz: $t ok: ${execs:-?} inputs in $((SECONDS - start)) s, $cov, seeds $(ls "${corpus[$t]}" | wc -l)"
done
